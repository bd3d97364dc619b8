// The socket calls of the Winsock layer.
#include <cstring>
#include <vector>

#include "platform/base/posix_sockets.h"
#include "platform/base/tick_count.h"
#include "platform/base/winsock.h"
#include "platform/base/winsock_table.h"

namespace winsock {

namespace {

using winsock_table::Check;
using winsock_table::Fail;

// A SOCKET is the POSIX descriptor itself under another type, since socket() hands out the number
// it got from Open. Check has to come first, as this cast accepts any value.
int Fd(SOCKET s) { return static_cast<int>(s); }

// The IPv4 address and port of a socket address, or false with the error set.
bool InternetAddress(const sockaddr* address, int length, u_long* ip, u_short* port) {
  if (address == nullptr || length < static_cast<int>(sizeof(sockaddr_in))) {
    Fail(WSAEFAULT);
    return false;
  }
  if (address->sa_family != AF_INET) {
    Fail(WSAEAFNOSUPPORT);
    return false;
  }
  sockaddr_in in;
  // Copied rather than cast, since the caller's memory need not be aligned for a sockaddr_in.
  // Address and port stay in network order.
  std::memcpy(&in, address, sizeof in);
  *ip = in.sin_addr.s_addr;
  *port = in.sin_port;
  return true;
}

// The result of a POSIX call: its value, or SOCKET_ERROR with the error set.
int Result(int value) { return value < 0 ? Fail(-value) : value; }

}  // namespace

SOCKET socket(int family, int type, int protocol) {
  if (!winsock_table::Started()) {
    Fail(WSANOTINITIALISED);
    return INVALID_SOCKET;
  }
  if (family != AF_INET) {
    Fail(WSAEAFNOSUPPORT);
    return INVALID_SOCKET;
  }
  bool stream = type == SOCK_STREAM;
  if (!stream && type != SOCK_DGRAM) {
    Fail(WSAESOCKTNOSUPPORT);
    return INVALID_SOCKET;
  }
  if (protocol != 0 && protocol != (stream ? IPPROTO_TCP : IPPROTO_UDP)) {
    Fail(WSAEPROTONOSUPPORT);
    return INVALID_SOCKET;
  }
  // The posix_sockets calls return a failure as the negated Winsock error number, so flipping the
  // sign gives Fail its argument.
  int fd = posix_sockets::Open(stream);
  if (fd < 0) {
    Fail(-fd);
    return INVALID_SOCKET;
  }
  winsock_table::Add(static_cast<SOCKET>(fd), stream);
  return static_cast<SOCKET>(fd);
}

int bind(SOCKET s, const sockaddr* address, int length) {
  if (Check(s) != 0) return SOCKET_ERROR;
  u_long ip;
  u_short port;
  if (!InternetAddress(address, length, &ip, &port)) return SOCKET_ERROR;
  return Result(posix_sockets::Bind(Fd(s), ip, port));
}

int connect(SOCKET s, const sockaddr* address, int length) {
  if (Check(s) != 0) return SOCKET_ERROR;
  // A failure that select found is the answer of the next connect, once.
  int known = 0;
  // The swap hands over the stored error and clears it, so the connect after that makes a new
  // attempt. While an attempt is under way the error is left alone.
  winsock_table::With(s, [&](winsock_table::SocketState& state) {
    if (!state.connecting) std::swap(known, state.connectError);
  });
  if (known != 0) return Fail(known);
  u_long ip;
  u_short port;
  if (!InternetAddress(address, length, &ip, &port)) return SOCKET_ERROR;
  int result = posix_sockets::Connect(Fd(s), ip, port);
  // WSAEWOULDBLOCK opens an attempt that select can later settle, WSAEALREADY leaves it as it is,
  // and any other result, success or failure, ends it.
  winsock_table::With(s, [&](winsock_table::SocketState& state) {
    if (result == -WSAEWOULDBLOCK) state.connecting = true;
    else if (result != -WSAEALREADY) state.connecting = false;
  });
  return Result(result);
}

int send(SOCKET s, const char* data, int length, int) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (length < 0 || (data == nullptr && length > 0)) return Fail(WSAEFAULT);
  return Result(posix_sockets::Send(Fd(s), data, length));
}

int recv(SOCKET s, char* buffer, int length, int) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (length < 0 || (buffer == nullptr && length > 0)) return Fail(WSAEFAULT);
  return Result(posix_sockets::Receive(Fd(s), buffer, length));
}

int sendto(SOCKET s, const char* data, int length, int, const sockaddr* to, int toLength) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (length < 0 || (data == nullptr && length > 0)) return Fail(WSAEFAULT);
  u_long ip;
  u_short port;
  if (!InternetAddress(to, toLength, &ip, &port)) return SOCKET_ERROR;
  return Result(posix_sockets::SendTo(Fd(s), data, length, ip, port));
}

int recvfrom(SOCKET s, char* buffer, int length, int, sockaddr* from, int* fromLength) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (length < 0 || (buffer == nullptr && length > 0)) return Fail(WSAEFAULT);
  // Checked before receiving, because a datagram taken off the queue could not be put back if the
  // sender's address then had nowhere to go.
  if (from != nullptr && (fromLength == nullptr || *fromLength < static_cast<int>(sizeof(sockaddr_in))))
    return Fail(WSAEFAULT);
  uint32_t ip = 0;
  uint16_t port = 0;
  int got = posix_sockets::ReceiveFrom(Fd(s), buffer, length, &ip, &port);
  // A datagram cut to the buffer is reported as an error, yet its sender is known and still filled
  // in.
  if (from != nullptr && (got >= 0 || got == -WSAEMSGSIZE)) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = ip;
    in.sin_port = port;
    std::memcpy(from, &in, sizeof in);
    *fromLength = sizeof in;
  }
  return Result(got);
}

// Merges the three sets into one list, polls it, and rewrites the sets from the result. The loop
// is needed because a wake-up may leave nothing to report, for instance a failed connection
// attempt on a socket that is not in the exception set. Errors return before the sets are changed.
int select(int, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout) {
  if (!winsock_table::Started()) return Fail(WSANOTINITIALISED);
  struct Watched {
    SOCKET s;
    bool read, write, except;
  };
  std::vector<Watched> watched;
  // A socket in several sets gets one entry with several flags, so its state is settled once a
  // pass. The entry is looked up afresh for each socket because push_back can move the entries.
  auto gather = [&](fd_set* set, bool Watched::*flag) {
    for (u_int i = 0; set != nullptr && i < set->fd_count && i < kFdSetSize; ++i) {
      SOCKET s = set->fd_array[i];
      Watched* found = nullptr;
      for (Watched& w : watched) found = w.s == s ? &w : found;
      if (found == nullptr) {
        watched.push_back({s, false, false, false});
        found = &watched.back();
      }
      found->*flag = true;
    }
  };
  gather(readSet, &Watched::read);
  gather(writeSet, &Watched::write);
  gather(exceptSet, &Watched::except);
  if (watched.empty()) return Fail(WSAEINVAL);
  for (const Watched& w : watched)
    if (Check(w.s) != 0) return SOCKET_ERROR;

  // Milliseconds, rounded down: 1 second and 500000 microseconds give 1500, while 999 microseconds
  // alone give 0, a single look without waiting.
  int64_t limit = timeout == nullptr ? -1
                                     : static_cast<int64_t>(timeout->tv_sec) * 1000 + timeout->tv_usec / 1000;
  if (limit < -1) return Fail(WSAEINVAL);
  DWORD start = GetTickCount();
  std::vector<bool> readable(watched.size()), writable(watched.size()), failed(watched.size());
  for (;;) {
    std::vector<posix_sockets::PollEntry> entries;
    for (const Watched& w : watched) {
      bool connecting = false, refused = false;
      // The state is copied out under the table's lock and the lock released before Poll, so a
      // long wait does not hold up other threads' socket calls.
      winsock_table::With(w.s, [&](winsock_table::SocketState& state) {
        connecting = state.connecting;
        refused = state.connectError != 0;
      });
      // The end of a connection attempt shows as writability, whichever set asks for it; a
      // socket whose attempt failed never becomes writable.
      bool wantWrite = !refused && (w.write || (w.except && connecting));
      // An entry with nothing to wait for stays in the list with descriptor -1, so that entries[i]
      // remains the answer for watched[i].
      entries.push_back({w.read || wantWrite ? Fd(w.s) : -1, w.read, wantWrite, false, false, false});
    }
    int64_t left = limit < 0 ? -1 : limit - static_cast<int64_t>(GetTickCount() - start);
    if (left < -1) left = 0;
    int ready = posix_sockets::Poll(entries.data(), static_cast<int>(entries.size()), static_cast<int>(left));
    if (ready < 0) return Fail(-ready);
    int count = 0;
    for (size_t i = 0; i < watched.size(); ++i) {
      const Watched& w = watched[i];
      const posix_sockets::PollEntry& got = entries[i];
      readable[i] = writable[i] = failed[i] = false;
      bool ended = false;
      // Settles a finished attempt. The answer of TakeError is kept in connectError so that the
      // next connect or SO_ERROR can still report it; 0 means the connection was made.
      winsock_table::With(w.s, [&](winsock_table::SocketState& state) {
        if (!state.connecting || !(got.writable || got.failed)) return;
        // Winsock tells a failed attempt through the exception set, never as writable.
        state.connecting = false;
        state.connectError = posix_sockets::TakeError(Fd(w.s));
        ended = true;
      });
      int connectError = 0;
      winsock_table::With(w.s, [&](winsock_table::SocketState& state) { connectError = state.connectError; });
      // In the pass that finds the failure, readability is dropped and the exception flag alone
      // can be set: a refused connection has connectError 10061 and adds 1 to the count if
      // exceptSet held the socket, else 0.
      if (ended && connectError != 0) {
        failed[i] = w.except;
      } else {
        readable[i] = w.read && got.readable;
        writable[i] = w.write && got.writable && connectError == 0;
      }
      count += (readable[i] ? 1 : 0) + (writable[i] ? 1 : 0) + (failed[i] ? 1 : 0);
    }
    bool timedOut = limit >= 0 && static_cast<int64_t>(GetTickCount() - start) >= limit;
    if (count > 0 || timedOut || ready == 0) {
      auto keep = [&](fd_set* set, const std::vector<bool>& ready) {
        if (set == nullptr) return;
        // Built apart because the old set is still searched while the new one fills. On a time-out
        // with nothing ready, every set passed in comes back empty.
        fd_set kept{};
        for (size_t i = 0; i < watched.size(); ++i)
          if (ready[i] && __WSAFDIsSet(watched[i].s, set)) FdSet(watched[i].s, &kept);
        *set = kept;
      };
      keep(readSet, readable);
      keep(writeSet, writable);
      keep(exceptSet, failed);
      return count;
    }
  }
}

int ioctlsocket(SOCKET s, long command, u_long* argument) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (argument == nullptr) return Fail(WSAEFAULT);
  if (command != FIONBIO) return Fail(WSAEINVAL);
  return Result(posix_sockets::SetNonBlocking(Fd(s), *argument != 0));
}

int setsockopt(SOCKET s, int level, int option, const char* value, int length) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (level != SOL_SOCKET) return Fail(WSAENOPROTOOPT);
  if (value == nullptr) return Fail(WSAEFAULT);
  // SO_LINGER takes a 4-byte linger structure and the others a BOOL, so each size is checked
  // before its own copy. An unknown option with too short a value therefore gives WSAEFAULT, not
  // WSAENOPROTOOPT.
  if (option == SO_LINGER) {
    if (length < static_cast<int>(sizeof(linger))) return Fail(WSAEFAULT);
    linger wanted;
    std::memcpy(&wanted, value, sizeof wanted);
    return Result(posix_sockets::SetLinger(Fd(s), wanted.l_onoff != 0, wanted.l_linger));
  }
  if (length < static_cast<int>(sizeof(BOOL))) return Fail(WSAEFAULT);
  BOOL flag;
  std::memcpy(&flag, value, sizeof flag);
  if (option == SO_DONTLINGER) return Result(posix_sockets::SetLinger(Fd(s), flag == 0, 0));
  if (option == SO_BROADCAST) return Result(posix_sockets::SetBroadcast(Fd(s), flag != 0));
  return Fail(WSAENOPROTOOPT);
}

int getsockopt(SOCKET s, int level, int option, char* value, int* length) {
  if (Check(s) != 0) return SOCKET_ERROR;
  if (level != SOL_SOCKET || option != SO_ERROR) return Fail(WSAENOPROTOOPT);
  if (value == nullptr || length == nullptr || *length < static_cast<int>(sizeof(int))) return Fail(WSAEFAULT);
  int error = 0;
  // select may already have moved the error out of the system into the table, so the stored one is
  // asked first and the system only when there is none.
  winsock_table::With(s, [&](winsock_table::SocketState& state) { std::swap(error, state.connectError); });
  if (error == 0) {
    error = posix_sockets::TakeError(Fd(s));
    if (error < 0) return Fail(-error);
  }
  std::memcpy(value, &error, sizeof error);
  *length = sizeof error;
  return 0;
}

int closesocket(SOCKET s) {
  if (Check(s) != 0) return SOCKET_ERROR;
  // Removed before closing: once the descriptor is closed, another thread's socket() may get the
  // same number, and a later Remove would erase that new entry.
  winsock_table::Remove(s);
  return Result(posix_sockets::Close(Fd(s)));
}

}  // namespace winsock

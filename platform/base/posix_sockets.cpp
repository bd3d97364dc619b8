#include "platform/base/posix_sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace posix_sockets {

namespace {

// The Winsock numbers this file maps to; winsock.h names them, but cannot be included here
// beside the system's socket headers.
enum : int {
  kEINTR = 10004,
  kEBADF = 10009,
  kEACCES = 10013,
  kEFAULT = 10014,
  kEINVAL = 10022,
  kEMFILE = 10024,
  kEWOULDBLOCK = 10035,
  kEALREADY = 10037,
  kENOTSOCK = 10038,
  kEDESTADDRREQ = 10039,
  kEMSGSIZE = 10040,
  kEPROTOTYPE = 10041,
  kENOPROTOOPT = 10042,
  kEPROTONOSUPPORT = 10043,
  kEOPNOTSUPP = 10045,
  kEAFNOSUPPORT = 10047,
  kEADDRINUSE = 10048,
  kEADDRNOTAVAIL = 10049,
  kENETDOWN = 10050,
  kENETUNREACH = 10051,
  kENETRESET = 10052,
  kECONNABORTED = 10053,
  kECONNRESET = 10054,
  kENOBUFS = 10055,
  kEISCONN = 10056,
  kENOTCONN = 10057,
  kESHUTDOWN = 10058,
  kETIMEDOUT = 10060,
  kECONNREFUSED = 10061,
  kEHOSTUNREACH = 10065,
  kHOST_NOT_FOUND = 11001,
  kTRY_AGAIN = 11002,
  kNO_RECOVERY = 11003,
  kNO_DATA = 11004,
};

int Fail() { return -WinsockError(errno); }

sockaddr_in Address(uint32_t address, uint16_t port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_addr.s_addr = address;
  in.sin_port = port;
  return in;
}

}  // namespace

int WinsockError(int value) {
  switch (value) {
    case 0: return 0;
    case EINTR: return kEINTR;
    case EBADF: return kENOTSOCK;
    case EACCES: case EPERM: return kEACCES;
    case EFAULT: return kEFAULT;
    case EINVAL: return kEINVAL;
    case EMFILE: case ENFILE: return kEMFILE;
    case EAGAIN: case EINPROGRESS: return kEWOULDBLOCK;
    case EALREADY: return kEALREADY;
    case ENOTSOCK: return kENOTSOCK;
    case EDESTADDRREQ: return kEDESTADDRREQ;
    case EMSGSIZE: return kEMSGSIZE;
    case EPROTOTYPE: return kEPROTOTYPE;
    case ENOPROTOOPT: return kENOPROTOOPT;
    case EPROTONOSUPPORT: return kEPROTONOSUPPORT;
    case EOPNOTSUPP: return kEOPNOTSUPP;
    case EAFNOSUPPORT: return kEAFNOSUPPORT;
    case EADDRINUSE: return kEADDRINUSE;
    case EADDRNOTAVAIL: return kEADDRNOTAVAIL;
    case ENETDOWN: return kENETDOWN;
    case ENETUNREACH: return kENETUNREACH;
    case ENETRESET: return kENETRESET;
    case ECONNABORTED: return kECONNABORTED;
    case ECONNRESET: case EPIPE: return kECONNRESET;
    case ENOBUFS: case ENOMEM: return kENOBUFS;
    case EISCONN: return kEISCONN;
    case ENOTCONN: return kENOTCONN;
    case ESHUTDOWN: return kESHUTDOWN;
    case ETIMEDOUT: return kETIMEDOUT;
    case ECONNREFUSED: return kECONNREFUSED;
    case EHOSTUNREACH: case EHOSTDOWN: return kEHOSTUNREACH;
    default: return kEINVAL;
  }
}

int Open(bool stream) {
  int fd = ::socket(AF_INET, (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
  return fd < 0 ? Fail() : fd;
}

int Close(int fd) { return ::close(fd) < 0 ? Fail() : 0; }

int Bind(int fd, uint32_t address, uint16_t port) {
  sockaddr_in in = Address(address, port);
  return ::bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof in) < 0 ? Fail() : 0;
}

int Connect(int fd, uint32_t address, uint16_t port) {
  sockaddr_in in = Address(address, port);
  return ::connect(fd, reinterpret_cast<sockaddr*>(&in), sizeof in) < 0 ? Fail() : 0;
}

int Send(int fd, const char* data, int length) {
  ssize_t sent = ::send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL);
  return sent < 0 ? Fail() : static_cast<int>(sent);
}

int Receive(int fd, char* buffer, int length) {
  ssize_t got = ::recv(fd, buffer, static_cast<size_t>(length), 0);
  return got < 0 ? Fail() : static_cast<int>(got);
}

int SendTo(int fd, const char* data, int length, uint32_t address, uint16_t port) {
  sockaddr_in in = Address(address, port);
  ssize_t sent = ::sendto(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&in), sizeof in);
  return sent < 0 ? Fail() : static_cast<int>(sent);
}

int ReceiveFrom(int fd, char* buffer, int length, uint32_t* address, uint16_t* port) {
  sockaddr_in in{};
  socklen_t size = sizeof in;
  msghdr message{};
  iovec piece{buffer, static_cast<size_t>(length)};
  message.msg_name = &in;
  message.msg_namelen = size;
  message.msg_iov = &piece;
  message.msg_iovlen = 1;
  ssize_t got = ::recvmsg(fd, &message, 0);
  if (got < 0) return Fail();
  if (address != nullptr) *address = in.sin_addr.s_addr;
  if (port != nullptr) *port = in.sin_port;
  return (message.msg_flags & MSG_TRUNC) != 0 ? -kEMSGSIZE : static_cast<int>(got);
}

int SetNonBlocking(int fd, bool nonBlocking) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return Fail();
  flags = nonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  return ::fcntl(fd, F_SETFL, flags) < 0 ? Fail() : 0;
}

int SetBroadcast(int fd, bool allowed) {
  int value = allowed ? 1 : 0;
  return ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) < 0 ? Fail() : 0;
}

int SetLinger(int fd, bool on, int seconds) {
  ::linger value{on ? 1 : 0, seconds};
  return ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &value, sizeof value) < 0 ? Fail() : 0;
}

int TakeError(int fd) {
  int value = 0;
  socklen_t size = sizeof value;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &value, &size) < 0) return Fail();
  return WinsockError(value);
}

int Poll(PollEntry* entries, int count, int timeoutMs) {
  std::vector<pollfd> polled(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    polled[i].fd = entries[i].fd;
    polled[i].events = static_cast<short>((entries[i].wantRead ? POLLIN : 0) |
                                          (entries[i].wantWrite ? POLLOUT : 0));
  }
  int ready;
  do {
    ready = ::poll(polled.data(), static_cast<nfds_t>(count), timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) return Fail();
  for (int i = 0; i < count; ++i) {
    short got = polled[i].revents;
    entries[i].readable = (got & (POLLIN | POLLHUP | POLLERR)) != 0;
    entries[i].writable = (got & (POLLOUT | POLLERR | POLLHUP)) != 0;
    entries[i].failed = (got & (POLLERR | POLLHUP | POLLNVAL)) != 0;
  }
  return ready;
}

int HostName(char* name, int length) {
  return ::gethostname(name, static_cast<size_t>(length)) < 0 ? Fail() : 0;
}

int ResolveIPv4(const char* name, std::vector<uint32_t>* addresses, std::string* canonical) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_CANONNAME;
  addrinfo* found = nullptr;
  int result = ::getaddrinfo(name, nullptr, &hints, &found);
  switch (result) {
    case 0: break;
    case EAI_AGAIN: return -kTRY_AGAIN;
    case EAI_FAIL: return -kNO_RECOVERY;
#ifdef EAI_NODATA
    case EAI_NODATA: return -kNO_DATA;
#endif
    case EAI_ADDRFAMILY: return -kNO_DATA;
    default: return -kHOST_NOT_FOUND;
  }
  addresses->clear();
  *canonical = found->ai_canonname != nullptr ? found->ai_canonname : name;
  for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
    uint32_t address = reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr.s_addr;
    bool seen = false;
    for (uint32_t known : *addresses) seen = seen || known == address;
    if (!seen) addresses->push_back(address);
  }
  ::freeaddrinfo(found);
  return addresses->empty() ? -kNO_DATA : 0;
}

}  // namespace posix_sockets

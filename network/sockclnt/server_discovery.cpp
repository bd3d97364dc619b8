// Finding group servers: the discovery request by broadcast and to the extra addresses, the
// collection of the answers, and the follow-ups of mail servers and receivers.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/core/net_errors.h"
#include "network/sockclnt/discovery_replies.h"
#include "network/sockclnt/sockclnt.h"
#include "network/sockclnt/socket_addresses.h"
#include "network/sockclnt/socket_transfers.h"
#include "network/sockclnt/transport_state.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"

namespace ws = winsock;

namespace {

constexpr int kPassMs = 50;
constexpr int kMaxReplies = 200;
constexpr int kExtraAddressSize = 16;
// More extra addresses than this are not read: the list comes from the registry.
constexpr int kMaxExtraAddresses = 256;
constexpr uint32_t kTimeoutFactor = 30;

// Where the broadcast goes: the limited broadcast address, unless VRN_NET_BROADCAST_ADDRESS
// names another (the tests send to the loopback's broadcast address).
ws::u_long BroadcastAddress() {
  const char* chosen = std::getenv("VRN_NET_BROADCAST_ADDRESS");
  ws::u_long address = chosen != nullptr ? ws::inet_addr(chosen) : ws::INADDR_NONE;
  return address != ws::INADDR_NONE ? address : ws::INADDR_BROADCAST;
}

char TagDigit(int requestKind) {
  switch (requestKind) {
    case wire::kFindMailServers: return wire::kTagMailServers;
    case wire::kFindReceivers: return wire::kTagReceivers;
    default: return wire::kTagDataServers;
  }
}

uint8_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return 0;
}

// A socket that closes itself.
class Datagrams {
 public:
  explicit Datagrams(ws::SOCKET s) : s_(s) {}
  ~Datagrams() {
    if (s_ != ws::INVALID_SOCKET) ws::closesocket(s_);
  }
  ws::SOCKET get() const { return s_; }
  // Closes now: 0, or -56 when the close fails.
  int Close(int* error) {
    ws::SOCKET s = s_;
    s_ = ws::INVALID_SOCKET;
    if (ws::closesocket(s) == 0) return 0;
    *error = ws::WSAGetLastError();
    return net_error::kClose;
  }

 private:
  ws::SOCKET s_;
};

struct Setup {
  int32_t protocol;
  int32_t lana;
  char computer[65];
};

Setup CurrentSetup() {
  TransportLock lock;
  Setup setup{Transport().protocol, Transport().lana, {}};
  std::memcpy(setup.computer, Transport().computerName, sizeof Transport().computerName);
  return setup;
}

int BindLocal(ws::SOCKET s, const Setup& setup) {
  if (setup.protocol == wire::kNetBios) {
    for (int suffix = wire::kFirstClientSuffix; suffix <= wire::kLastClientSuffix; ++suffix) {
      SocketAddress local = NetBiosAddress(setup.computer, static_cast<uint16_t>(suffix), ws::NETBIOS_UNIQUE_NAME);
      if (ws::bind(s, local.get(), local.length) == 0) return 0;
    }
    return ws::SOCKET_ERROR;
  }
  SocketAddress local = setup.protocol == wire::kIpxSpx ? IpxAddress(nullptr, nullptr, 0)
                                                        : InternetAddress(ws::INADDR_ANY, 0);
  return ws::bind(s, local.get(), local.length);
}

SocketAddress Target(const Setup& setup, int port, int requestKind) {
  if (setup.protocol == wire::kIpxSpx) return IpxAddress(nullptr, kIpxBroadcastNode, static_cast<uint16_t>(port));
  if (setup.protocol == wire::kNetBios)
    return NetBiosAddress(requestKind == wire::kFindDataServers ? wire::kDataServerNetBiosName
                                                                : wire::kMailServerNetBiosName,
                          static_cast<uint16_t>(port), ws::NETBIOS_GROUP_NAME);
  return InternetAddress(BroadcastAddress(), static_cast<uint16_t>(port));
}

// The address of one extra entry; false for an IPv4 text that is no address (which would
// otherwise read as the broadcast address).
bool ExtraTarget(const Setup& setup, const char* entry, int port, SocketAddress* target) {
  char text[kExtraAddressSize] = {};
  std::memcpy(text, entry, wire::TextLength(entry, kExtraAddressSize));
  if (setup.protocol == wire::kIpxSpx) {
    uint8_t network[4] = {};
    for (int i = 0; i < 4; ++i)
      network[i] = static_cast<uint8_t>(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1]));
    *target = IpxAddress(network, kIpxBroadcastNode, static_cast<uint16_t>(port));
    return true;
  }
  ws::u_long address = ws::inet_addr(text);
  if (address == ws::INADDR_NONE) return false;
  *target = InternetAddress(address, static_cast<uint16_t>(port));
  return true;
}

// The address a follow-up request goes to.
SocketAddress FollowUpTarget(const Setup& setup, const DiscoveredServer& server) {
  const wire::DiscoveryReply& reply = server.reply;
  if (setup.protocol == wire::kIpxSpx) return IpxAddress(reply.ipxNetwork, reply.ipxNode, reply.followUpPort);
  if (setup.protocol == wire::kNetBios)
    return NetBiosAddress(reply.serverName, reply.followUpSuffix, ws::NETBIOS_UNIQUE_NAME);
  uint32_t ip;
  std::memcpy(&ip, reply.ipAddress, sizeof ip);
  return InternetAddress(ip, reply.followUpPort);
}

// Whether a datagram came from `expected` (address and port); NetBIOS and IPX senders are
// not compared, as their addresses never reach this platform.
bool CameFrom(const SocketAddress& expected, const ws::sockaddr_in& sender) {
  if (expected.family() != ws::AF_INET) return true;
  return sender.sin_port == expected.in.sin_port && sender.sin_addr.s_addr == expected.in.sin_addr.s_addr;
}

// The answers until half the time-out passes without a new one.
void Collect(ws::SOCKET s, const Setup& setup, int port, int timeoutMs, int requestKind,
             DiscoveredServer** list, int* count) {
  DWORD noted = GetTickCount();
  uint32_t half = static_cast<uint32_t>(timeoutMs < 0 ? 0 : timeoutMs) / 2;
  DiscoveredServer** tail = list;
  ws::u_short expectedPort = ws::htons(static_cast<ws::u_short>(port));
  while (*count < kMaxReplies && GetTickCount() - noted < half) {
    if (WaitForSocket(s, false, kPassMs) <= 0) continue;
    char datagram[sizeof(wire::DiscoveryReply)];
    ws::sockaddr_in sender{};
    int senderLength = sizeof sender;
    int length = ws::recvfrom(s, datagram, sizeof datagram, 0, reinterpret_cast<ws::sockaddr*>(&sender), &senderLength);
    DWORD now = GetTickCount();
    wire::DiscoveryReply reply;
    // An answer to this request comes from a server's discovery port: a datagram from any
    // other port is not one.
    if (setup.protocol == wire::kTcpIp && sender.sin_port != expectedPort) continue;
    if (length == ws::SOCKET_ERROR || !AcceptDiscoveryReply(datagram, length, requestKind, &reply)) continue;
    DiscoveredServer* record = NewDiscoveredServer();
    if (record == nullptr) continue;
    record->reply = reply;
    // The server is filed under the address the answer came from.
    if (setup.protocol == wire::kTcpIp) std::memcpy(record->reply.ipAddress, &sender.sin_addr.s_addr, 4);
    uint32_t waited = now - noted;
    uint32_t longer = waited > static_cast<uint32_t>(timeoutMs) ? waited : static_cast<uint32_t>(timeoutMs);
    record->timeout = kTimeoutFactor * longer;
    *tail = record;
    tail = &record->next;
    ++*count;
    noted = now;
  }
}

bool Asked(const std::vector<ws::u_long>& asked, const DiscoveredServer& server) {
  ws::u_long sender;
  std::memcpy(&sender, server.reply.ipAddress, sizeof sender);
  return std::find(asked.begin(), asked.end(), sender) != asked.end();
}

// Drops the answers that cannot be told from an impostor's: one from an address not asked
// (an answer to the broadcast) whose server name another host answered with too. An answer
// from an address asked stays. A broadcast cannot do more: a host that alone answers with a
// name is taken for that server.
void DropAmbiguousAnswers(const std::vector<ws::u_long>& asked, DiscoveredServer** list, int* count) {
  std::vector<DiscoveredServer*> all;
  for (DiscoveredServer* at = *list; at != nullptr; at = at->next) all.push_back(at);
  std::vector<bool> dropped(all.size(), false);
  for (size_t i = 0; i < all.size(); ++i) {
    if (Asked(asked, *all[i])) continue;
    for (size_t j = 0; j < all.size() && !dropped[i]; ++j)
      dropped[i] = j != i &&
                   std::strncmp(all[i]->reply.serverName, all[j]->reply.serverName, sizeof all[i]->reply.serverName) == 0 &&
                   std::memcmp(all[i]->reply.ipAddress, all[j]->reply.ipAddress, sizeof all[i]->reply.ipAddress) != 0;
  }
  DiscoveredServer** tail = list;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!dropped[i]) {
      *tail = all[i];
      tail = &all[i]->next;
      continue;
    }
    all[i]->next = nullptr;
    FreeDiscoveredServer(all[i]);
    --*count;
  }
  *tail = nullptr;
}

// Asks one server for its follow-up and reads `bytes` into a new block; false
// when the server fails it.
bool FetchFollowUp(ws::SOCKET s, const Setup& setup, DiscoveredServer* server, char digit, size_t bytes,
                   HGLOBAL* block, int* error) {
  SocketAddress target = FollowUpTarget(setup, *server);
  wire::DiscoveryTag tag = wire::MakeDiscoveryTag(digit);
  DWORD sent = GetTickCount();
  if (ws::sendto(s, reinterpret_cast<const char*>(&tag), sizeof tag, 0, target.get(), target.length) != sizeof tag) {
    *error = ws::WSAGetLastError();
    return false;
  }
  HGLOBAL data = GlobalAlloc(GHND, bytes);
  if (data == 0) return false;
  char* into = static_cast<char*>(GlobalLock(data));
  size_t got = 0;
  while (got < bytes) {
    if (GetTickCount() - sent >= server->timeout) break;
    if (WaitForSocket(s, false, kPassMs) <= 0) continue;
    ws::sockaddr_in sender{};
    int senderLength = sizeof sender;
    // At most the bytes still missing; a longer datagram is cut, its rest is lost.
    int length = ws::recvfrom(s, into + got, static_cast<int>(bytes - got), 0,
                              reinterpret_cast<ws::sockaddr*>(&sender), &senderLength);
    if (length == ws::SOCKET_ERROR) {
      int reason = ws::WSAGetLastError();
      if (reason == ws::WSAEWOULDBLOCK) continue;
      if (reason == ws::WSAEMSGSIZE && CameFrom(target, sender)) {
        got = bytes;
        break;
      }
      *error = reason;
      break;
    }
    // Only the server asked answers its follow-up; anything else is skipped (and its bytes,
    // read into the block, are overwritten by the next datagram).
    if (!CameFrom(target, sender)) continue;
    got += static_cast<size_t>(length);
  }
  GlobalUnlock(data);
  if (got < bytes) {
    GlobalFree(data);
    return false;
  }
  *block = data;
  return true;
}

// The follow-ups of request 420 and 430; servers that fail them leave the list.
void FetchFollowUps(ws::SOCKET s, const Setup& setup, int requestKind, DiscoveredServer** list, int* count,
                    int* error) {
  for (DiscoveredServer** at = list; *at != nullptr;) {
    DiscoveredServer* server = *at;
    wire::DiscoveryReply& reply = server->reply;
    bool kept = true;
    if (requestKind == wire::kFindMailServers && reply.mailTableCount > 0) {
      kept = FetchFollowUp(s, setup, server, wire::kTagMailTable,
                           static_cast<size_t>(reply.mailTableCount) * wire::kMailTableEntrySize,
                           &reply.followUp.mailTable, error);
    } else if (requestKind == wire::kFindReceivers && (reply.firstReceiverCount > 0 || reply.secondReceiverCount > 0)) {
      size_t names = static_cast<size_t>(reply.firstReceiverCount) + static_cast<size_t>(reply.secondReceiverCount);
      kept = FetchFollowUp(s, setup, server, wire::kTagReceiverNames, names * wire::kReceiverNameSize,
                           &reply.followUp.receiverNames, error);
    }
    if (kept) {
      at = &server->next;
      continue;
    }
    reply.mailTableCount = reply.firstReceiverCount = reply.secondReceiverCount = 0;
    *at = server->next;
    FreeDiscoveredServer(server);
    --*count;
  }
}

}  // namespace

int Vrnet_Broadcast(int port, int timeoutMs, int requestKind, const char* extraAddresses, int addressCount,
                    DiscoveredServer** list, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  if (list == nullptr || port < 0 || port > 0xFFFF) return net_error::kInvalidArgument;
  *list = nullptr;
  Setup setup = CurrentSetup();
  ProtocolSockets sockets = SocketsOf(setup.protocol, setup.lana);
  ws::SOCKET made = ws::socket(sockets.family, sockets.datagramType, sockets.datagramProtocol);
  if (made == ws::INVALID_SOCKET) {
    *error = ws::WSAGetLastError();
    return net_error::kSocketCreate;
  }
  Datagrams s(made);
  auto fail = [&](int code) {
    *error = ws::WSAGetLastError();
    return code;
  };
  if (BindLocal(s.get(), setup) != 0) return fail(net_error::kSocketBind);
  BOOL on = TRUE, off = FALSE;
  if (ws::setsockopt(s.get(), ws::SOL_SOCKET, ws::SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) != 0)
    return fail(net_error::kBroadcastNotAllowed);
  wire::DiscoveryTag tag = wire::MakeDiscoveryTag(TagDigit(requestKind));
  SocketAddress target = Target(setup, port, requestKind);
  if (ws::sendto(s.get(), reinterpret_cast<const char*>(&tag), sizeof tag, 0, target.get(), target.length) != sizeof tag)
    return fail(net_error::kBroadcastFailed);
  std::vector<ws::u_long> asked;  // the IPv4 addresses asked directly
  if (setup.protocol != wire::kNetBios && extraAddresses != nullptr) {
    int extra = addressCount < kMaxExtraAddresses ? addressCount : kMaxExtraAddresses;
    for (int i = 0; i < extra; ++i) {
      SocketAddress to;
      if (!ExtraTarget(setup, extraAddresses + i * kExtraAddressSize, port, &to)) continue;
      if (ws::sendto(s.get(), reinterpret_cast<const char*>(&tag), sizeof tag, 0, to.get(), to.length) != sizeof tag)
        return fail(net_error::kBroadcastFailed);
      if (to.family() == ws::AF_INET) asked.push_back(to.in.sin_addr.s_addr);
    }
  }
  ws::u_long nonBlocking = 1;
  if (ws::ioctlsocket(s.get(), ws::FIONBIO, &nonBlocking) != 0) return fail(net_error::kNonBlocking);

  int count = 0;
  Collect(s.get(), setup, port, timeoutMs, requestKind, list, &count);
  if (setup.protocol == wire::kTcpIp) DropAmbiguousAnswers(asked, list, &count);
  if (count == 0) {
    int closed = s.Close(error);
    return closed != 0 ? closed : net_error::kNoServerAnswered;
  }
  if (ws::setsockopt(s.get(), ws::SOL_SOCKET, ws::SO_BROADCAST, reinterpret_cast<const char*>(&off), sizeof off) != 0) {
    FreeDiscoveredServers(*list);
    *list = nullptr;
    return fail(net_error::kBroadcastNotAllowed);
  }
  FetchFollowUps(s.get(), setup, requestKind, list, &count, error);
  int closed = s.Close(error);
  if (closed != 0) {
    FreeDiscoveredServers(*list);
    *list = nullptr;
    return closed;
  }
  return *list != nullptr ? 0 : net_error::kNoServerAnswered;
}

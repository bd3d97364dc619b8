// Setting the transport up and shutting it down, and the questions about the socket stack.
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/core/net_errors.h"
#include "network/sockclnt/sockclnt.h"
#include "network/sockclnt/socket_addresses.h"
#include "network/sockclnt/transport_state.h"
#include "platform/base/computer_name.h"
#include "platform/base/winsock.h"

namespace ws = winsock;

namespace {

constexpr WORD kWinsock11 = MAKEWORD(1, 1);
constexpr int kHostNameSize = 64;

// The own IPv4 address: the first address of the host's name; 0 or the failure's code.
int LearnInternetAddress(uint8_t address[4]) {
  char host[kHostNameSize] = {};
  if (ws::gethostname(host, sizeof host) != 0) return net_error::kClientHostName;
  ws::hostent* found = ws::gethostbyname(host);
  if (found == nullptr || found->h_addr_list[0] == nullptr || found->h_length != 4) return net_error::kClientAddress;
  std::memcpy(address, found->h_addr_list[0], 4);
  return 0;
}

// The own IPX address from the IPX stack; this platform has none, which reads as -84.
int LearnIpxAddress(uint8_t network[4], uint8_t node[6]) {
  ProtocolSockets sockets = SocketsOf(wire::kIpxSpx, 0);
  ws::SOCKET s = ws::socket(sockets.family, sockets.datagramType, sockets.datagramProtocol);
  if (s == ws::INVALID_SOCKET) return net_error::kIpxAddress;
  char address[sizeof(ws::sockaddr_ipx)] = {};
  int length = sizeof address;
  int result = ws::getsockopt(s, sockets.datagramProtocol, ws::IPX_ADDRESS, address, &length);
  ws::closesocket(s);
  if (result != 0) return net_error::kIpxAddress;
  ws::sockaddr_ipx ipx;
  std::memcpy(&ipx, address, sizeof ipx);
  std::memcpy(network, ipx.sa_netnum, 4);
  std::memcpy(node, ipx.sa_nodenum, 6);
  return 0;
}

// Whether NetBIOS answers on the LANA: a datagram socket of that LANA opens; -92 when not.
int CheckLana(int32_t lana) {
  ProtocolSockets sockets = SocketsOf(wire::kNetBios, lana);
  ws::SOCKET s = ws::socket(sockets.family, sockets.datagramType, sockets.datagramProtocol);
  if (s == ws::INVALID_SOCKET) return net_error::kLanaInvalid;
  ws::closesocket(s);
  return 0;
}

void CloseEverything() {
  TransportState& state = Transport();
  for (auto& entry : state.logins) DropEntry(std::move(entry));
  for (auto& entry : state.temporaries) DropEntry(std::move(entry));
  state.logins.clear();
  state.temporaries.clear();
  std::memset(state.userName, 0, sizeof state.userName);
  std::memset(state.password, 0, sizeof state.password);
}

}  // namespace

int Vrnet_InitClient(TransportClientSetup* setup) {
  if (setup == nullptr) return net_error::kInvalidArgument;
  ws::WSADATA data;
  if (ws::WSAStartup(kWinsock11, &data) != 0) return net_error::kWinsockStart;
  // Every failure below ends the start it made, so that a failed set-up leaves nothing.
  auto fail = [](int code) {
    ws::WSACleanup();
    return code;
  };
  if (data.wVersion != kWinsock11) return fail(net_error::kWinsockVersion);

  int32_t protocol = setup->protocol;
  uint8_t ip[4] = {}, ipxNetwork[4] = {}, ipxNode[6] = {};
  if (protocol != wire::kTcpIp && protocol != wire::kIpxSpx && protocol != wire::kNetBios)
    return fail(net_error::kNoProtocol);
  if (protocol == wire::kTcpIp) {
    int result = LearnInternetAddress(ip);
    if (result != 0) return fail(result);
  }
  char computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof computer;
  if (!GetComputerNameA(computer, &size)) return fail(net_error::kClientHostName);
  if (protocol == wire::kIpxSpx) {
    int result = LearnIpxAddress(ipxNetwork, ipxNode);
    if (result != 0) return fail(result);
  }
  if (protocol == wire::kNetBios) {
    int result = CheckLana(setup->lana);
    if (result != 0) return fail(result);
  }

  TransportLock lock;
  TransportState& state = Transport();
  CloseEverything();
  state.protocol = protocol;
  state.chunk = wire::ChunkSize(protocol);
  wire::PutText(state.computerName, sizeof state.computerName, computer);
  std::memcpy(state.ipAddress, ip, sizeof ip);
  std::memcpy(state.ipxNetwork, ipxNetwork, sizeof ipxNetwork);
  std::memcpy(state.ipxNode, ipxNode, sizeof ipxNode);
  state.lana = setup->lana;
  std::memset(setup->address, 0, sizeof setup->address);
  if (protocol == wire::kTcpIp) {
    std::snprintf(setup->address, sizeof setup->address, "%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
  } else if (protocol == wire::kIpxSpx) {
    std::snprintf(setup->address, sizeof setup->address, "%02X%02X%02X%02X.%02X%02X%02X%02X%02X%02X",
                  ipxNetwork[0], ipxNetwork[1], ipxNetwork[2], ipxNetwork[3], ipxNode[0], ipxNode[1],
                  ipxNode[2], ipxNode[3], ipxNode[4], ipxNode[5]);
  } else {
    wire::PutText(setup->address, sizeof setup->address, computer);
  }
  state.setUp = true;
  return 0;
}

int Vrnet_ShutdownClient(int force, int* error) {
  if (error != nullptr) *error = 0;
  {
    TransportLock lock;
    TransportState& state = Transport();
    if (force == 0) {
      if (!state.logins.empty()) return net_error::kConnected;
    } else if (force != 1) {
      return net_error::kCannotEnd;
    }
    CloseEverything();
    state.setUp = false;
  }
  if (ws::WSACleanup() != 0) {
    if (error != nullptr) *error = ws::WSAGetLastError();
    return net_error::kCannotEnd;
  }
  return 0;
}

int Vrnet_GetWinsockVersion(BYTE* major, BYTE* minor) {
  ws::WSADATA data;
  if (ws::WSAStartup(kWinsock11, &data) != 0) return net_error::kWinsockStart;
  if (major != nullptr) *major = LOBYTE(data.wVersion);
  if (minor != nullptr) *minor = HIBYTE(data.wVersion);
  ws::WSACleanup();
  return 0;
}

int Vrnet_EnumProtocol(int* mask) {
  if (mask == nullptr) return net_error::kInvalidArgument;
  *mask = 0;
  DWORD size = 0;
  ws::EnumProtocolsA(nullptr, nullptr, &size);
  std::vector<char> buffer(size);
  int count = ws::EnumProtocolsA(nullptr, buffer.data(), &size);
  if (count == ws::SOCKET_ERROR) return net_error::kProtocolList;
  if (count == 0) return net_error::kNoProtocol;
  bool tcp = false, udp = false, ipx = false, spx = false;
  const auto* infos = reinterpret_cast<const ws::PROTOCOL_INFOA*>(buffer.data());
  for (int i = 0; i < count; ++i) {
    tcp = tcp || infos[i].iProtocol == ws::IPPROTO_TCP;
    udp = udp || infos[i].iProtocol == ws::IPPROTO_UDP;
    ipx = ipx || infos[i].iProtocol == ws::NSPROTO_IPX;
    spx = spx || infos[i].iProtocol == ws::NSPROTO_SPX || infos[i].iProtocol == ws::NSPROTO_SPXII;
  }
  *mask = (tcp && udp ? 1 : 0) | (ipx && spx ? 2 : 0);
  return 0;
}

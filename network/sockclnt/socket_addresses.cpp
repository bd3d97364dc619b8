/*
 * Fills the address structures that Winsock calls take, and picks the socket types for a protocol.
 * Each function returning a SocketAddress zeroes its own member of the union first, because the
 * type initialises only the length, then fills it and records the size of that structure. The Set
 * functions work on a bare Winsock structure, so a caller can rewrite part of an address it
 * already holds.
 */
#include "network/sockclnt/socket_addresses.h"

#include <cstring>

#include "network/protocol/wire_protocol.h"

namespace ws = winsock;

const uint8_t kIpxBroadcastNode[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

SocketAddress InternetAddress(uint32_t networkOrderAddress, uint16_t port) {
  SocketAddress address;
  std::memset(&address.in, 0, sizeof address.in);
  address.in.sin_family = ws::AF_INET;
  address.in.sin_addr.s_addr = networkOrderAddress;
  // Only the port is swapped here; the address arrives in network order already. Port 4040
  // (0x0FC8) becomes the bytes 0F C8.
  address.in.sin_port = ws::htons(port);
  address.length = sizeof address.in;
  return address;
}

void SetIpxAddress(ws::sockaddr_ipx* address, const uint8_t* network, const uint8_t* node) {
  if (network != nullptr) std::memcpy(address->sa_netnum, network, sizeof address->sa_netnum);
  else std::memset(address->sa_netnum, 0, sizeof address->sa_netnum);
  if (node != nullptr) std::memcpy(address->sa_nodenum, node, sizeof address->sa_nodenum);
  else std::memset(address->sa_nodenum, 0, sizeof address->sa_nodenum);
}

void SetIpxSocket(ws::sockaddr_ipx* address, uint16_t port) {
  address->sa_family = ws::AF_IPX;
  address->sa_socket = port;
}

SocketAddress IpxAddress(const uint8_t* network, const uint8_t* node, uint16_t port) {
  SocketAddress address;
  std::memset(&address.ipx, 0, sizeof address.ipx);
  SetIpxAddress(&address.ipx, network, node);
  SetIpxSocket(&address.ipx, port);
  address.length = sizeof address.ipx;
  return address;
}

void SetNetBiosName(ws::sockaddr_nb* address, const char* name, uint16_t port, ws::u_short type) {
  address->snb_family = ws::AF_NETBIOS;
  address->snb_type = type;
  std::memset(address->snb_name, ' ', wire::kNetBiosNameCharacters);
  size_t length = name == nullptr ? 0 : std::strlen(name);
  // Cutting the length before the copy keeps a long name out of the 16th byte, which belongs to
  // the port. The field gets no terminating zero.
  if (length > static_cast<size_t>(wire::kNetBiosNameCharacters)) length = wire::kNetBiosNameCharacters;
  if (length > 0) std::memcpy(address->snb_name, name, length);
  // "MAIL" with port 4040 gives the four letters, 11 blanks and 0xC8. Ports that differ by a
  // multiple of 256, such as 4040 and 4296, give the same name.
  address->snb_name[wire::kNetBiosNameCharacters] = static_cast<char>(port & 0xFF);
}

SocketAddress NetBiosAddress(const char* name, uint16_t port, ws::u_short type) {
  SocketAddress address;
  std::memset(&address.nb, 0, sizeof address.nb);
  SetNetBiosName(&address.nb, name, port, type);
  address.length = sizeof address.nb;
  return address;
}

ProtocolSockets SocketsOf(int32_t protocol, int32_t lana) {
  switch (protocol) {
    case wire::kIpxSpx:
      return {ws::AF_IPX, ws::SOCK_SEQPACKET, ws::NSPROTO_SPX, ws::SOCK_DGRAM, ws::NSPROTO_IPX};
    case wire::kNetBios:
      return {ws::AF_NETBIOS, ws::SOCK_SEQPACKET, -lana, ws::SOCK_DGRAM, -lana};
    // Any value other than the two above gets the TCP/IP sockets, not an error.
    default:
      return {ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP, ws::SOCK_DGRAM, ws::IPPROTO_UDP};
  }
}

// Socket addresses of the three protocols, built as the wire protocol fixes them: IPv4 with
// the port in network order; IPX with raw network and node numbers and the port as socket
// number in the machine's byte order; NetBIOS names of 15 blank-padded characters and the
// port's low byte as 16th.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/base/winsock.h"

// Room for an address of any of the protocols, and its length.
struct SocketAddress {
  union {
    winsock::sockaddr plain;
    winsock::sockaddr_in in;
    winsock::sockaddr_ipx ipx;
    winsock::sockaddr_nb nb;
  };
  int length = 0;
  const winsock::sockaddr* get() const { return &plain; }
  // The family, the first field of every kind, read as bytes: the member written is the one
  // of its kind, and reading another member's field would switch members.
  winsock::u_short family() const {
    winsock::u_short value;
    std::memcpy(&value, &plain, sizeof value);
    return value;
  }
};

// The broadcast node of IPX: six 0xFF bytes.
extern const uint8_t kIpxBroadcastNode[6];

SocketAddress InternetAddress(uint32_t networkOrderAddress, uint16_t port);
// `network` and `node` are raw bytes; null stands for all zeros.
void SetIpxAddress(winsock::sockaddr_ipx* address, const uint8_t* network, const uint8_t* node);
// The IPX family and the port as socket number, not byte-swapped (4040 is the bytes C8 0F).
void SetIpxSocket(winsock::sockaddr_ipx* address, uint16_t port);
SocketAddress IpxAddress(const uint8_t* network, const uint8_t* node, uint16_t port);
// A NetBIOS name: `name` cut or padded with blanks to 15 characters, the port's low byte as
// the 16th; `type` is NETBIOS_GROUP_NAME for the servers' names, else NETBIOS_UNIQUE_NAME.
void SetNetBiosName(winsock::sockaddr_nb* address, const char* name, uint16_t port, winsock::u_short type);
SocketAddress NetBiosAddress(const char* name, uint16_t port, winsock::u_short type);

// The socket family, the stream and datagram types and protocols of a wire protocol.
struct ProtocolSockets {
  int family;
  int streamType;
  int streamProtocol;
  int datagramType;
  int datagramProtocol;
};
// For NetBIOS the protocols are minus the LANA number.
ProtocolSockets SocketsOf(int32_t protocol, int32_t lana);

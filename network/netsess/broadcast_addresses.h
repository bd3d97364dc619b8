// The extra discovery addresses of a protocol in the registry: "BroadcastIP" (TCP/IP) or
// "BroadcastNET" (IPX/SPX) below the client's branch, with "Account" and the values "1", "2"...
#pragma once

#include <string>

inline constexpr int kAddressEntrySize = 16;
// More addresses than this are neither stored nor read.
inline constexpr int kMaxBroadcastAddresses = 256;

// The addresses as consecutive 16-byte entries: 0, or -85 / -89 as the exports give them.
int ReadBroadcastAddresses(int protocol, std::string* entries, int* count);

// What a discovery answer must be before the transport files it. Answers come from any host
// that hears the broadcast, so every field the client uses is checked: the datagram's length,
// the names (the display name becomes a registry key), the port, and the counts of the
// follow-ups before anything is allocated for them.
#pragma once

#include <cstdint>

#include "network/protocol/wire_protocol.h"

// The most mail-server table entries and receiver names (per list) a server may announce.
inline constexpr int32_t kMaxMailTableEntries = 1024;
inline constexpr int32_t kMaxReceiverNames = 4096;

// Checks a datagram of `length` bytes answering request `requestKind` and makes it a reply
// the client can use (`reply`): names terminated within their fields, the follow-up blocks
// empty, the counts the request does not use zero. False for anything else.
bool AcceptDiscoveryReply(const char* datagram, int length, int requestKind, wire::DiscoveryReply* reply);

// The record of one server that answered a discovery request, as the transport and the
// connection client share it. Records are blocks of global memory: the transport makes them,
// the connection client keeps them in its lists (and makes single ones from its registry) and
// frees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "network/protocol/wire_protocol.h"

struct DiscoveredServer {
  wire::DiscoveryReply reply;  // with the sender's address in the address fields
  uint32_t timeout;  // milliseconds: 30 times the longer of the discovery time-out and the wait
  uint32_t zero;
  DiscoveredServer* next;
};
static_assert(offsetof(DiscoveredServer, timeout) == 176);

// A new zero-filled record; null when memory runs out.
DiscoveredServer* NewDiscoveredServer();
// Frees one record with the follow-up blocks it still holds.
void FreeDiscoveredServer(DiscoveredServer* server);
// Frees a list of records, following `next`.
void FreeDiscoveredServers(DiscoveredServer* list);

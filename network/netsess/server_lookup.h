// Finding the record of a server by its display name: among the records of the last search,
// else in the registry; a record loaded from the registry joins the front of the list.
#pragma once

#include "network/protocol/discovered_server.h"

struct FoundServer {
  DiscoveredServer record;  // a copy: a search may replace the list meanwhile
  bool fromLoggedIn = false;  // loaded from the servers logged in to before
  int registryError = 0;      // why the registry had none
};

// 0 with the record in `found`, -201 when there is none (`alsoFoundServers`: the servers of
// earlier searches count too), -45 when memory runs out.
int FindServer(const char* displayName, bool alsoFoundServers, FoundServer* found);
// Raises the time-out of the listed record of that display name (and of `found`) to
// `seconds` × 30,000 ms when it is below `seconds` × 1,000.
void RaiseTimeout(const char* displayName, int seconds, FoundServer* found);

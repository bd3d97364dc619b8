#include "network/netsess/server_lookup.h"

#include <cstring>

#include "data/core/net_errors.h"
#include "network/netsess/client_state.h"
#include "network/netsess/server_records.h"

namespace {

DiscoveredServer* Listed(const char* displayName) {
  for (DiscoveredServer* at = Client().servers; at != nullptr; at = at->next)
    if (std::strncmp(at->reply.displayName, displayName, sizeof at->reply.displayName) == 0) return at;
  return nullptr;
}

}  // namespace

int FindServer(const char* displayName, bool alsoFoundServers, FoundServer* found) {
  if (displayName == nullptr) return net_error::kNoServerRecord;
  ClientLock lock;
  if (const DiscoveredServer* listed = Listed(displayName)) {
    found->record = *listed;
    found->record.next = nullptr;
    found->fromLoggedIn = false;
    return 0;
  }
  DiscoveredServer loaded;
  found->registryError = LoadServerRecord(kLoggedInServers, displayName, &loaded);
  found->fromLoggedIn = found->registryError == 0;
  if (found->registryError != 0 && alsoFoundServers)
    found->registryError = LoadServerRecord(kFoundServers, displayName, &loaded);
  if (found->registryError != 0) return net_error::kNoServerRecord;
  DiscoveredServer* kept = NewDiscoveredServer();
  if (kept == nullptr) return net_error::kNoMemory;
  *kept = loaded;
  kept->next = Client().servers;
  Client().servers = kept;
  found->record = loaded;
  found->record.next = nullptr;
  return 0;
}

void RaiseTimeout(const char* displayName, int seconds, FoundServer* found) {
  if (seconds <= 0) return;
  // An hour at most: a larger number of seconds would overflow the milliseconds.
  uint32_t wait = static_cast<uint32_t>(seconds < 3600 ? seconds : 3600);
  if (found->record.timeout >= wait * 1000) return;
  found->record.timeout = wait * 30000;
  ClientLock lock;
  if (DiscoveredServer* listed = Listed(displayName)) listed->timeout = found->record.timeout;
}

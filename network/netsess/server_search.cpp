// The search for data and mail servers and for desk-mail receivers: discovery on both ports of
// a server kind, the merged list without duplicates, and the arrays the caller receives.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/net_errors.h"
#include "network/netsess/broadcast_addresses.h"
#include "network/netsess/client_log.h"
#include "network/netsess/client_state.h"
#include "network/netsess/error_texts.h"
#include "network/netsess/netsess.h"
#include "network/netsess/server_records.h"
#include "network/sockclnt/sockclnt.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kMaxServers = 200;
// Longer searches than an hour are not waited for.
constexpr int kMaxSearchSeconds = 3600;

// The first of the four discovery ports: 4040, unless VRN_NET_DISCOVERY_PORT names another
// (the tests run their own servers side by side).
int FirstDiscoveryPort() {
  const char* chosen = std::getenv("VRN_NET_DISCOVERY_PORT");
  int port = chosen != nullptr ? std::atoi(chosen) : 0;
  return port > 0 && port <= 0xFFFF - 3 ? port : wire::kDataServerPorts[0];
}

struct Search {
  int beginEvent, doneEvent, failEvent;
  int requestKind;
  int firstPort;  // the second is the next one
};

Search DataSearch() {
  int base = FirstDiscoveryPort();
  bool data = Client().dataClient;
  return {kSearchBegins, kSearchDone, kSearchFailed, data ? wire::kFindDataServers : wire::kFindMailServers,
          data ? base : base + (wire::kMailServerPorts[0] - wire::kDataServerPorts[0])};
}

Search ReceiverSearch() {
  return {kReceiverSearchBegins, kReceiverSearchDone, kReceiverSearchFailed, wire::kFindReceivers,
          FirstDiscoveryPort() + (wire::kMailServerPorts[0] - wire::kDataServerPorts[0])};
}

bool SameServer(const DiscoveredServer& a, const DiscoveredServer& b) {
  return std::strncmp(a.reply.serverName, b.reply.serverName, sizeof a.reply.serverName) == 0 &&
         std::strncmp(a.reply.displayName, b.reply.displayName, sizeof a.reply.displayName) == 0;
}

// Discovery on both ports of the search into one list without duplicates: 0, or the failure
// (already logged). The list replaces the client's earlier records.
int Discover(const Search& search, int timeoutSeconds, int* error, DiscoveredServer** merged) {
  *merged = nullptr;
  ClientLog(search.beginEvent);
  {
    ClientLock lock;
    FreeDiscoveredServers(Client().servers);
    Client().servers = nullptr;
  }
  std::string addresses;
  int addressCount = 0;
  if (Client().protocol != wire::kNetBios && ReadBroadcastAddresses(Client().protocol, &addresses, &addressCount) != 0)
    addressCount = 0;
  int seconds = timeoutSeconds < 0 ? 0 : (timeoutSeconds > kMaxSearchSeconds ? kMaxSearchSeconds : timeoutSeconds);
  DiscoveredServer* lists[2] = {nullptr, nullptr};
  int results[2];
  for (int i = 0; i < 2; ++i)
    results[i] = Vrnet_Broadcast(search.firstPort + i, seconds * 1000, search.requestKind,
                                 addressCount > 0 ? addresses.data() : nullptr, addressCount, &lists[i], error);
  int count = 0;
  for (int i = 0; i < 2; ++i)
    for (DiscoveredServer* at = results[i] == 0 ? lists[i] : nullptr; at != nullptr; at = at->next) ++count;
  if (count >= kMaxServers) {
    FreeDiscoveredServers(lists[0]);
    FreeDiscoveredServers(lists[1]);
    ClientLog(search.failEvent, nullptr, nullptr, net_error::kTooManyServers);
    return net_error::kTooManyServers;
  }
  // The second list behind the first, of the calls that succeeded.
  DiscoveredServer* head = nullptr;
  DiscoveredServer** tail = &head;
  for (int i = 0; i < 2; ++i) {
    if (results[i] != 0) {
      FreeDiscoveredServers(lists[i]);
      continue;
    }
    *tail = lists[i];
    while (*tail != nullptr) tail = &(*tail)->next;
  }
  if (head == nullptr) {
    ClientLog(kNoServerAnswer);
    return net_error::kNoServerAnswered;
  }
  for (DiscoveredServer* at = head; at != nullptr; at = at->next) {
    for (DiscoveredServer** later = &at->next; *later != nullptr;) {
      if (!SameServer(*at, **later)) {
        later = &(*later)->next;
        continue;
      }
      DiscoveredServer* twin = *later;
      *later = twin->next;
      FreeDiscoveredServer(twin);
    }
  }
  *merged = head;
  return 0;
}

// Keeps the search's records as the client's and in the registry.
void KeepRecords(DiscoveredServer* head) {
  for (DiscoveredServer* at = head; at != nullptr; at = at->next) SaveServerRecord(kFoundServers, *at);
  ClientLock lock;
  Client().servers = head;
}

// Copies a 64-byte name field of a receiver block into an entry.
void PutReceiver(ReceiverEntry* entry, char kind, const char* name) {
  entry->kind = kind;
  wire::PutText(entry->name, sizeof entry->name, name);
}

}  // namespace

int Vrnetfile_GetServerName(int timeoutSeconds, HGLOBAL* list, int* count, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  if (list == nullptr || count == nullptr) return net_error::kInvalidArgument;
  *list = 0;
  *count = 0;
  Search search = DataSearch();
  DiscoveredServer* head = nullptr;
  int result = Discover(search, timeoutSeconds, error, &head);
  if (result != 0) return result;
  int found = 0;
  for (DiscoveredServer* at = head; at != nullptr; at = at->next) ++found;
  ClientLog(kServersFound, nullptr, nullptr, 0, 0, 0, found);
  HGLOBAL block = GlobalAlloc(GHND, static_cast<SIZE_T>(found) * sizeof(ServerListEntry));
  if (block == 0) {
    FreeDiscoveredServers(head);
    ClientLog(search.failEvent, nullptr, nullptr, net_error::kNoMemory);
    return net_error::kNoMemory;
  }
  auto* entries = static_cast<ServerListEntry*>(GlobalLock(block));
  int i = 0;
  for (DiscoveredServer* at = head; at != nullptr; at = at->next, ++i) {
    std::memcpy(entries[i].displayName, at->reply.displayName, sizeof entries[i].displayName);
    if (!Client().dataClient && at->reply.followUp.mailTable != 0) {
      // The table goes to the caller with its entry.
      entries[i].mailTableCount = at->reply.mailTableCount;
      entries[i].mailTable = at->reply.followUp.mailTable;
      at->reply.followUp.mailTable = 0;
    }
  }
  GlobalUnlock(block);
  KeepRecords(head);
  *list = block;
  *count = found;
  ClientLog(search.doneEvent);
  return 0;
}

int Vrmail_GetReceiverInfo(int timeoutSeconds, HGLOBAL* list, int* count, int* error) {
  int ignored = 0;
  if (error == nullptr) error = &ignored;
  *error = 0;
  if (list == nullptr || count == nullptr) return net_error::kInvalidArgument;
  *list = 0;
  *count = 0;
  Search search = ReceiverSearch();
  DiscoveredServer* head = nullptr;
  int result = Discover(search, timeoutSeconds, error, &head);
  if (result != 0) return result;
  // Per server its own entry and one per name of its lists; the counts were checked when the
  // answer came, and a block shorter than they say gives no names.
  std::vector<ReceiverEntry> entries;
  for (DiscoveredServer* at = head; at != nullptr; at = at->next) {
    const wire::DiscoveryReply& reply = at->reply;
    ReceiverEntry own{};
    PutReceiver(&own, '1', reply.displayName);
    entries.push_back(own);
    size_t first = static_cast<size_t>(reply.firstReceiverCount), second = static_cast<size_t>(reply.secondReceiverCount);
    HGLOBAL names = reply.followUp.receiverNames;
    if (names == 0 || GlobalSize(names) < (first + second) * wire::kReceiverNameSize) continue;
    const char* bytes = static_cast<const char*>(GlobalLock(names));
    auto add = [&](char kind, size_t index) {
      char name[wire::kReceiverNameSize] = {};
      const char* field = bytes + index * wire::kReceiverNameSize;
      std::memcpy(name, field, wire::TextLength(field, wire::kReceiverNameSize));
      ReceiverEntry entry{};
      PutReceiver(&entry, kind, name);
      entries.push_back(entry);
    };
    for (size_t n = 0; n < second; ++n) add('2', first + n);
    for (size_t n = 0; n < first; ++n) add('3', n);
    GlobalUnlock(names);
  }
  HGLOBAL block = GlobalAlloc(GHND, entries.size() * sizeof(ReceiverEntry));
  if (block == 0) {
    FreeDiscoveredServers(head);
    ClientLog(search.failEvent, nullptr, nullptr, net_error::kNoMemory);
    return net_error::kNoMemory;
  }
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(ReceiverEntry));
  GlobalUnlock(block);
  KeepRecords(head);
  *list = block;
  *count = static_cast<int>(entries.size());
  ClientLog(search.doneEvent);
  return 0;
}

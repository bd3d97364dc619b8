/*
 * Holds the transport's one process-wide state and manages the login entries and their connection
 * nodes. MakeEntry copies a discovery record into an entry, AttachNode ties a socket to one of its
 * nodes and yields a handle, FindConnection turns that handle back into the node, and DropEntry
 * ends them all. Apart from TransportLock itself, nothing here takes the lock, so callers must
 * hold it around work on shared entries.
 */
#include "network/sockclnt/transport_state.h"

#include <cstring>
#include <new>

#include "data/core/net_errors.h"

namespace {

CRITICAL_SECTION& Lock() {
  // Never deleted: threads may still use it while the process ends.
  static CRITICAL_SECTION section;
  // The initialiser of a function-local static runs once even when threads race, so the section is
  // ready before anyone can enter it.
  static const bool ready = (InitializeCriticalSection(&section), true);
  (void)ready;
  return section;
}

// More than this many active connections to one server are refused.
constexpr int kMaxActiveConnections = 4;

}  // namespace

TransportState& Transport() {
  static TransportState state;
  return state;
}

// A critical section may be entered again by the thread that owns it, so nested locks on one
// thread do not block.
TransportLock::TransportLock() { EnterCriticalSection(&Lock()); }
TransportLock::~TransportLock() { LeaveCriticalSection(&Lock()); }

// Searches the login list only, not the temporaries, and compares case-sensitively. The pointer is
// good only while the entry stays in the list.
ServerLoginEntry* FindLogin(const char* serverName) {
  for (auto& entry : Transport().logins)
    if (std::strncmp(entry->serverName, serverName, sizeof entry->serverName) == 0) return entry.get();
  return nullptr;
}

// Returns null when memory runs out. The new entry is in no list yet; the caller owns it.
std::unique_ptr<ServerLoginEntry> MakeEntry(const DiscoveredServer& server, uint32_t timeout) {
  std::unique_ptr<ServerLoginEntry> entry(new (std::nothrow) ServerLoginEntry);
  if (!entry) return entry;
  wire::PutText(entry->serverName, sizeof entry->serverName, server.reply.serverName);
  wire::PutText(entry->displayName, sizeof entry->displayName, server.reply.displayName);
  entry->serverValue = server.reply.serverValue;
  std::memcpy(entry->ipAddress, server.reply.ipAddress, sizeof entry->ipAddress);
  std::memcpy(entry->ipxNetwork, server.reply.ipxNetwork, sizeof entry->ipxNetwork);
  std::memcpy(entry->ipxNode, server.reply.ipxNode, sizeof entry->ipxNode);
  entry->timeout = timeout;
  return entry;
}

int AttachNode(ServerLoginEntry& entry, winsock::SOCKET socket, HANDLE* handle) {
  // With 3 active connections a fourth is accepted; with 4 the next is refused. On any failure the
  // socket is left open and `*handle` unset.
  if (entry.activeConnections >= kMaxActiveConnections) return net_error::kConnectionLimit;
  std::shared_ptr<ServerConnection> chosen;
  for (auto& node : entry.nodes) {
    if (node->inUse) continue;
    if (node->lastSocket == socket) {
      chosen = node;
      break;
    }
    // If the free nodes last held sockets 7 and 9, socket 7 takes the first and socket 12 the
    // second.
    chosen = node;  // else the last free one
  }
  if (!chosen) {
    try {
      chosen = std::make_shared<ServerConnection>();
      chosen->handle = AddHandle(chosen);
      if (chosen->handle == 0) return net_error::kThreadMemory;
      entry.nodes.push_back(chosen);
    } catch (const std::bad_alloc&) {
      return net_error::kThreadMemory;
    }
  }
  chosen->socket = socket;
  chosen->lastSocket = socket;
  chosen->inUse = true;
  chosen->result = 1;
  chosen->lastOperation = 0;
  chosen->winsockError = 0;
  // A plain pointer back to the entry, which must therefore stay at its address until DropEntry
  // clears this.
  chosen->owner = &entry;
  ++entry.activeConnections;
  *handle = chosen->handle;
  return 0;
}

// The shared pointer keeps the node alive for a transfer running outside the lock, even if its
// entry is dropped meanwhile.
std::shared_ptr<ServerConnection> FindConnection(HANDLE handle) {
  return FindHandleAs<ServerConnection>(handle);
}

void DropEntry(std::unique_ptr<ServerLoginEntry> entry) {
  if (!entry) return;
  for (auto& node : entry->nodes) {
    // Only nodes in use are closed: Winsock may have given a free node's old number to another
    // socket.
    if (node->inUse) winsock::closesocket(node->socket);
    node->inUse = false;
    node->socket = winsock::INVALID_SOCKET;
    node->owner = nullptr;
    RemoveHandle(node->handle);
  }
}

uint32_t ConnectionTimeout(const DiscoveredServer& server) {
  ServerLoginEntry* entry = FindLogin(server.reply.serverName);
  return entry != nullptr ? entry->timeout : server.timeout;
}

void RecordFailure(ServerConnection& node, int32_t operation, int32_t result, int32_t winsockError) {
  node.lastOperation = operation;
  node.result = result;
  node.winsockError = winsockError;
}

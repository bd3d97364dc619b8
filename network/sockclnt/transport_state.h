// What the transport keeps for the process: the set-up, the user of the current log-in, the
// server logged in to (its login entry) and the connection nodes open on it, all under one
// critical section. Socket transfers run outside it.
#pragma once

#include <memory>
#include <vector>

#include "network/protocol/discovered_server.h"
#include "platform/base/critical_section.h"
#include "platform/base/handle_table.h"
#include "platform/base/winsock.h"

struct ServerLoginEntry;

// One socket connection: the object behind the handle the connection client passes back.
// Nodes stay in their entry after their socket is closed and are used again by later
// connections; they go with their entry.
class ServerConnection : public KernelObject {
 public:
  winsock::SOCKET socket = winsock::INVALID_SOCKET;  // while in use
  winsock::SOCKET lastSocket = winsock::INVALID_SOCKET;
  int32_t lastOperation = 0;  // kOperationSend, kOperationReceive or 0
  int32_t result = 0;
  int32_t winsockError = 0;
  bool inUse = false;
  ServerLoginEntry* owner = nullptr;
  HANDLE handle = 0;
};

// A server logged in to (at most one), or the entry of one mail or password connection,
// which is not part of the login list and goes when its connection closes.
struct ServerLoginEntry {
  char serverName[64] = {};
  char displayName[64] = {};
  int32_t serverValue = 0;
  uint8_t ipAddress[4] = {};
  uint8_t ipxNetwork[4] = {};
  uint8_t ipxNode[6] = {};
  int activeConnections = 0;
  std::vector<std::shared_ptr<ServerConnection>> nodes;
  uint32_t timeout = 0;
  bool temporary = false;
};

struct TransportState {
  bool setUp = false;
  char userName[64] = {};
  char password[64] = {};
  char computerName[64] = {};
  int32_t protocol = 0;
  uint8_t ipAddress[4] = {};
  uint8_t ipxNetwork[4] = {};
  uint8_t ipxNode[6] = {};
  int32_t lana = 0;
  int retry = 0;  // the last retry flag given to Vrnet_ConnectServer
  int chunk = 0;
  std::vector<std::unique_ptr<ServerLoginEntry>> logins;
  std::vector<std::unique_ptr<ServerLoginEntry>> temporaries;
};

TransportState& Transport();

// Holds the transport's critical section for its lifetime.
class TransportLock {
 public:
  TransportLock();
  ~TransportLock();
  TransportLock(const TransportLock&) = delete;
  TransportLock& operator=(const TransportLock&) = delete;
};

// Under the lock: the login entry of a server name, or null.
ServerLoginEntry* FindLogin(const char* serverName);
// A new entry for a discovery record (names, value, address, time-out).
std::unique_ptr<ServerLoginEntry> MakeEntry(const DiscoveredServer& server, uint32_t timeout);
// Under the lock: takes a node of `entry` for `socket` (a free one, preferring the one that
// last held the same socket number, else a new one): 0 and its handle, -36 when the entry
// has more than three active connections, -41 when memory runs out.
int AttachNode(ServerLoginEntry& entry, winsock::SOCKET socket, HANDLE* handle);
// The node of a connection handle, or null.
std::shared_ptr<ServerConnection> FindConnection(HANDLE handle);
// Under the lock: closes the open sockets of an entry's nodes and drops their handles.
void DropEntry(std::unique_ptr<ServerLoginEntry> entry);
// Under the lock: the time-out of a connection to `server`: that of the login entry of the
// same server name, else the record's.
uint32_t ConnectionTimeout(const DiscoveredServer& server);
// Under the lock: records a failed transfer in its node.
void RecordFailure(ServerConnection& node, int32_t operation, int32_t result, int32_t winsockError);

// What the connection client keeps for the process: its kind, the registry key and protocol
// it was set up with, its log file, the spool counter and folder of large receives, and the
// server records of the last search (or loaded from the registry).
#pragma once

#include <map>
#include <string>

#include "network/protocol/discovered_server.h"
#include "platform/base/critical_section.h"

inline constexpr int kDataClientKind = 700;

struct ClientState {
  bool setUp = false;
  bool dataClient = true;
  std::string baseKey;  // below HKEY_CURRENT_USER
  int protocol = 0;
  std::string logPath;
  int spoolCounter = 1;
  std::string tempFolder;  // ends with a separator; empty when the system has none
  DiscoveredServer* servers = nullptr;  // the last search's records, loaded ones in front
  std::map<HANDLE, std::string> connectionNames;
};

ClientState& Client();

// Holds the client's critical section, which guards the spool counter and the server list.
class ClientLock {
 public:
  ClientLock();
  ~ClientLock();
  ClientLock(const ClientLock&) = delete;
  ClientLock& operator=(const ClientLock&) = delete;
};

// The display name of the server a connection goes to, for the log: kept from the connect
// to the close.
void NameConnection(HANDLE connection, const char* displayName);
std::string ConnectionName(HANDLE connection);
void ForgetConnection(HANDLE connection);

// The registry branch of the client's kind: "\Network\Vrn\Client" or "\Network\Mail\Client"
// below the base key, followed by `rest` (which starts with "\" when given).
std::string ClientKey(const std::string& rest = "");
// The spool file prefix of the client's kind.
const char* SpoolPrefix();
// Deletes the spool files of the client's kind in the temporary folder.
void DeleteSpoolFiles();

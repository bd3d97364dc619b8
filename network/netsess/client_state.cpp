#include "network/netsess/client_state.h"

#include "platform/base/files.h"

namespace {

CRITICAL_SECTION& Lock() {
  // Never deleted: threads may still use it while the process ends.
  static CRITICAL_SECTION section;
  static const bool ready = (InitializeCriticalSection(&section), true);
  (void)ready;
  return section;
}

}  // namespace

ClientState& Client() {
  static ClientState state;
  return state;
}

ClientLock::ClientLock() { EnterCriticalSection(&Lock()); }
ClientLock::~ClientLock() { LeaveCriticalSection(&Lock()); }

void NameConnection(HANDLE connection, const char* displayName) {
  if (connection == 0) return;
  ClientLock lock;
  Client().connectionNames[connection] = displayName != nullptr ? displayName : "";
}

std::string ConnectionName(HANDLE connection) {
  ClientLock lock;
  auto found = Client().connectionNames.find(connection);
  return found != Client().connectionNames.end() ? found->second : std::string();
}

void ForgetConnection(HANDLE connection) {
  ClientLock lock;
  Client().connectionNames.erase(connection);
}

std::string ClientKey(const std::string& rest) {
  return Client().baseKey + (Client().dataClient ? "\\Network\\Vrn\\Client" : "\\Network\\Mail\\Client") + rest;
}

const char* SpoolPrefix() { return Client().dataClient ? "VrnClntRecv" : "MailClntRecv"; }

void DeleteSpoolFiles() {
  const std::string& folder = Client().tempFolder;
  if (folder.empty()) return;
  std::string pattern = folder + SpoolPrefix() + "*.tmp";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    DeleteFileA((folder + found.cFileName).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

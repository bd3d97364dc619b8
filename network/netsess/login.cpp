// Logging in to a group server and out again. The "NowLogin" key marks a log-in across
// program runs: a value left there by a run that ended while logged in makes the next log-in
// a log-in again.
#include <string>

#include "data/core/net_errors.h"
#include "network/netsess/client_log.h"
#include "network/netsess/client_state.h"
#include "network/netsess/error_texts.h"
#include "network/netsess/netsess.h"
#include "network/netsess/server_lookup.h"
#include "network/netsess/server_records.h"
#include "network/sockclnt/sockclnt.h"
#include "platform/base/registry.h"

namespace {

// The "NowLogin" key, open for the length of a call.
class NowLogin {
 public:
  // Opens the key, making it when `create`; false when it cannot be had.
  bool Open(bool create) {
    std::string path = ClientKey("\\NowLogin");
    // Creating also opens a key that already exists, so existing marks survive. Plain opening
    // fails when the key is absent.
    LONG result = create ? RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key_)
                         : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key_);
    return result == ERROR_SUCCESS;
  }
  ~NowLogin() {
    if (key_ != 0) RegCloseKey(key_);
  }
  // Asks only for the size: the mark is the presence of a value named after the server, whatever
  // its data.
  bool Has(const char* server) const {
    DWORD size = 0;
    return RegQueryValueExA(key_, server, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
  }
  bool Mark(const char* server) const {
    return RegSetValueExA(key_, server, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) == ERROR_SUCCESS;
  }
  // Deleting a value that is not there also returns false.
  bool Unmark(const char* server) const { return RegDeleteValueA(key_, server) == ERROR_SUCCESS; }

 private:
  HKEY key_ = 0;
};

// Takes the "NowLogin" value of a server away: 0, -63 or -64 (logged with reason 3303).
int ClearNowLogin(const char* server) {
  NowLogin marks;
  int result = 0;
  // Opens without creating, so a missing key is reported as a failure. The failure is logged here,
  // and callers must not log it again.
  if (!marks.Open(false)) result = net_error::kRegistryOpenKey;
  else if (!marks.Unmark(server)) result = net_error::kRegistryDeleteKey;
  if (result != 0) ClientLog(kLogOutFailed, server, nullptr, kReasonLogOutRecord);
  return result;
}

int* Out(int* error, int* ignored) {
  if (error == nullptr) error = ignored;
  *error = 0;
  return error;
}

}  // namespace

// Finds the server, sets its mark, and only then connects, so a run that ends at any later point
// leaves the mark for the next log-in to see.
int Vrnetfile_Login(const char* user, const char* password, const char* server, int timeoutSeconds, int* error,
                    int retry, HANDLE* connection) {
  int ignored = 0;
  error = Out(error, &ignored);
  HANDLE unused = 0;
  if (connection == nullptr) connection = &unused;
  *connection = 0;
  ClientLog(kLogInBegins, server);
  FoundServer found;
  int result = FindServer(server, true, &found);
  if (result != 0) {
    // The log gets the registry error behind a missing record, while the caller still gets
    // kNoServerRecord.
    ClientLog(kLogInFailed, server, nullptr, result == net_error::kNoServerRecord ? found.registryError : result);
    return result;
  }
  NowLogin marks;
  if (!marks.Open(true)) {
    ClientLog(kLogInFailed, server, nullptr, kReasonLoadRecord);
    return net_error::kRegistryOpenKey;
  }
  int command = wire::kLogIn;
  // An existing mark turns the command into kLogInAgain and needs no second write.
  if (marks.Has(server)) {
    command = wire::kLogInAgain;
  } else if (!marks.Mark(server)) {
    ClientLog(kLogInFailed, server, nullptr, kReasonSaveRecord);
    return net_error::kRegistryWrite;
  }
  // Added to whichever of the two log-in commands was chosen, so it must follow that choice.
  if (Client().dataClient) command += wire::kKeepConnection;
  RaiseTimeout(server, timeoutSeconds, &found);
  result = Vrnet_ConnectServer(&found.record, command, user, password, "", error, connection, retry);
  // The mark goes even if an earlier run left it, so the next attempt after a failure sends
  // kLogIn.
  if (result != 0) {
    // A failed log-in leaves no mark behind.
    marks.Unmark(server);
    ClientLog(kLogInFailed, server, nullptr, result, *error);
    return result;
  }
  NameConnection(*connection, server);
  ClientLog(kLogInDone, server);
  // A record that came from the logged-in list is already stored there and is not written again.
  if (!found.fromLoggedIn) SaveServerRecord(kLoggedInServers, found.record);
  return 0;
}

int Vrnetfile_Logout(const char* user, const char* password, const char* server, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  ClientLog(kLogOutBegins, server);
  FoundServer found;
  int result = FindServer(server, false, &found);
  if (result != 0) {
    ClientLog(kLogOutFailed, server, nullptr, result);
    return result;
  }
  HANDLE connection = 0;
  result = Vrnet_ConnectServer(&found.record, wire::kLogOut, user, password, "", error, &connection, 0);
  if (result != 0) {
    ClientLog(kLogOutFailed, server, nullptr, result, *error);
    return result;
  }
  // The mark is removed only once the log-out call has succeeded; after a failed one it stays, and
  // the next log-in is sent as kLogInAgain.
  result = ClearNowLogin(server);
  if (result != 0) return result;
  ClientLog(kLogOutDone, server);
  return 0;
}

// User and password are accepted but not used; only the server's record goes to the transport.
int Vrnetfile_LogoutForce(const char*, const char*, const char* server, int* error) {
  int ignored = 0;
  error = Out(error, &ignored);
  ClientLog(kLogOutBegins, server);
  FoundServer found;
  int result = FindServer(server, false, &found);
  if (result == 0) result = Vrnet_LogoutForce(&found.record);
  if (result == 0) {
    result = ClearNowLogin(server);
    // Returns at once because ClearNowLogin has logged its failure; falling through would log a
    // second one.
    if (result != 0) return result;
  }
  if (result == 0) ClientLog(kForcedLogOutDone, server);
  else ClientLog(kLogOutFailed, server, nullptr, result);
  return result;
}

/*
 * Ends a login and carries out the account commands of a group server. Both account commands are a
 * single connect through ConnectOnce: the command number says what is wanted, the connect's result
 * is the answer, and no further data is sent. LogoutSession asks the server first and forces the
 * logout on errors other than -32.
 */
#include "data/server/server_accounts.h"

#include <string>

#include "data/server/login_state.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"

namespace {

constexpr int kServerKeepsLogin = -32;
constexpr int kRegisterUser = 0x900;
constexpr int kChangePassword = 0x800;

// One connect that ends the exchange: a connection the client left open is closed again.
int ConnectOnce(const char* user, const std::string& password, const std::string& third, const char* server,
                int command) {
  HANDLE connection = 0;
  int error = 0;
  int result = Net().ConnectServer(user, password.c_str(), third.c_str(), server, command, &connection, &error,
                                   GetDialUpMode());
  // The result of this close is dropped, so the caller sees only how the connect went.
  if (result == 0 && connection != 0) Net().CloseConnectServer(connection, 0, &error);
  return result;
}

}  // namespace

BOOL LogoutSession(const char* user, const char* password, const char* server, bool report) {
  int error = 0;
  int result = Net().Logout(user, password, server, &error);
  bool loggedOut = result == 0;
  if (result != 0 && result != kServerKeepsLogin) {
    Net().LogoutForce(user, password, server, &error);
    loggedOut = true;
  }
  // Reports the first Logout's code even after a forced logout, so an error status can come
  // together with TRUE.
  if (report && result != 0) ReportStatus(result);
  // The server's number belongs to the open data file, whose preferences are in force.
  if (loggedOut && GetDataPrefsPtr() != nullptr) SetCurrentServerID(0);
  return loggedOut ? TRUE : FALSE;
}

int SetUserAccount(const char* server, const char* user, const char* password) {
  // Registering has no old password, so one encoded text fills both password places.
  std::string encoded = Encoded(password);
  return ConnectOnce(user, encoded, encoded, server, kRegisterUser);
}

int ChangePassWord(const char* server, const char* user, const char* oldPassword, const char* newPassword) {
  return ConnectOnce(user, Encoded(oldPassword), Encoded(newPassword), server, kChangePassword);
}

/*
 * Keeps the process's one login record behind a mutex, and makes the login names and encoded
 * passwords that go into it. Readers get a copy, so a status callback runs with the mutex free and
 * may itself read or store the login.
 */
#include "data/server/login_state.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include "data/server/net_client.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"

namespace {

// Made on first use, so that it is ready even for a call during the start-up of other globals.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

LoginState& State() {
  static LoginState state;
  return state;
}

}  // namespace

LoginState CurrentLogin() {
  std::lock_guard<std::mutex> hold(Lock());
  return State();
}

void StoreLogin(const LoginState& login) {
  std::lock_guard<std::mutex> hold(Lock());
  State() = login;
}

void SetLoginRunning(bool running) {
  std::lock_guard<std::mutex> hold(Lock());
  State().loginRunning = running;
}

void SetLoginTimeout(int seconds) {
  std::lock_guard<std::mutex> hold(Lock());
  State().timeout = seconds;
}

void ReportStatus(int code) {
  LoginState login = CurrentLogin();
  if (login.callback != nullptr) login.callback(code, login.context);
}

void ReportStatusWith(int code, void* value) {
  LoginState login = CurrentLogin();
  if (login.callback != nullptr) login.callback(code, value);
}

int32_t GetClientStamp() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return 0;
  if (prefs->serverCount == 0 || prefs->servers == 0 || GlobalSize(prefs->servers) < sizeof(ServerInf)) {
    // The list holds the stamp in its first entry: make it with that entry alone.
    HGLOBAL list = GlobalAlloc(GHND, sizeof(ServerInf));
    // The new list is had before the old one is freed, so a failure leaves the preferences as they
    // were. GHND fills it with zeros, which makes the step below set the stamp.
    if (list == 0) return 0;
    if (prefs->servers != 0) GlobalFree(prefs->servers);
    prefs->servers = list;
    prefs->serverCount = 1;
  }
  auto* first = static_cast<ServerInf*>(GlobalLock(prefs->servers));
  // Set only while it is 0, since a changed stamp would change the user's login name.
  if (first->lastSync == 0) first->lastSync = static_cast<int32_t>(ClockSeconds());
  int32_t stamp = first->lastSync;
  GlobalUnlock(prefs->servers);
  return stamp;
}

std::string LoginNameOf(const char* user) {
  std::string name = user != nullptr ? user : "";
  if (IsAlarmProgram()) return name;
  char stamp[16];
  // A stamp of 255 and the user "user1" give "000000ffuser1".
  std::snprintf(stamp, sizeof stamp, "%08x", static_cast<uint32_t>(GetClientStamp()));
  return stamp + name;
}

void VrnEncode(const char* text, char* out) {
  if (out == nullptr) return;
  size_t length = text != nullptr ? std::strlen(text) : 0;
  // 'A' (0x41) becomes 0x3E, and encoding 0x3E gives 0x41 again.
  for (size_t i = 0; i < length; ++i) out[i] = static_cast<char>(~static_cast<unsigned char>(text[i]) & 0x7F);
  out[length] = '\0';
}

std::string Encoded(const char* text) {
  if (text == nullptr) return "";
  // The extra byte takes the NUL that VrnEncode writes, and is dropped again below.
  std::string out(std::strlen(text) + 1, '\0');
  VrnEncode(text, out.data());
  out.resize(out.size() - 1);
  return out;
}

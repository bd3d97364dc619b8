// What the library keeps of the last log-in to a group server: the login name, the encoded
// password, the server's name and the time-out, and the status callback that every later
// server operation reports through.
#pragma once

#include <string>

#include "platform/base/types.h"

// Status callback of the server operations: (code, context).
using ServerStatusCallback = void (*)(int code, void* context);
// Discovery callback: (code, list, count, context).
using ServerListCallback = void (*)(int code, HGLOBAL list, int count, void* context);

struct LoginState {
  std::string loginName;     // main program: the data file's client stamp in hex and the user
  std::string password;      // encoded; empty when none was given
  std::string server;        // the server's display name
  int timeout = 0;           // seconds
  ServerStatusCallback callback = nullptr;
  void* context = nullptr;
  bool loginRunning = false;  // the login worker is at work
};

LoginState CurrentLogin();
void StoreLogin(const LoginState& login);
void SetLoginRunning(bool running);
// The time-out of the last log-in or search, in seconds.
void SetLoginTimeout(int seconds);
// Calls the stored status callback with its context (nothing when there is none).
void ReportStatus(int code);
// Calls it with another value in place of the context (a send's answer text).
void ReportStatusWith(int code, void* value);

// The data file's client stamp: a time kept in the first entry of the data-file preferences'
// server list, set to now the first time it is needed (the list is made when empty). 0 without
// data-file preferences.
int32_t GetClientStamp();
// The login name a user logs in with: in the main program the client stamp as eight lower-case
// hexadecimal digits followed by the user, in the alarm program the user as given.
std::string LoginNameOf(const char* user);

// Each byte c of the text becomes (NOT c) AND 0x7F; `out` gets the text's length plus a NUL.
// This only keeps the password out of plain sight on the wire; it is the peers' encoding.
VRN_API void VrnEncode(const char* text, char* out);
// The encoded form of a text (empty for null).
std::string Encoded(const char* text);

// Logging out through the client, and the accounts a user keeps on a group server.
#pragma once

#include "platform/base/types.h"

// Logs out through the server; when the server keeps the login (-32) the client stays logged in,
// any other failure drops the login locally. With `report` the error goes to the status
// callback. TRUE when logged out; the current server is then 0 while a data file is open.
BOOL LogoutSession(const char* user, const char* password, const char* server, bool report);

// Registers the user's password on the server (command 0x900): the connect's result.
VRN_API int SetUserAccount(const char* server, const char* user, const char* password);
// Changes the user's password (command 0x800): the connect's result.
VRN_API int ChangePassWord(const char* server, const char* user, const char* oldPassword, const char* newPassword);

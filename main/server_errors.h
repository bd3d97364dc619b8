// The texts of the group-server errors that the data library reports through the frame's
// progress callback: a message and, for most codes, a hint.
#pragma once

#include <string>

// The message of a code; `login` tells whether a log-in is running, `server` is the server's
// display name for the texts that name it.
std::string ServerErrorMessage(int code, bool login, const char* server);
// The hint of a code, or null when it has none.
const char* ServerErrorHint(int code);
// A server's name as the user knows it: without a trailing "~" and the eight characters after it.
std::string ServerDisplayName(const char* server);

// The searches of the group network, each on a thread of its own: the servers of the
// program's kind, and the receivers of desk mail.
#pragma once

#include "data/server/login_state.h"
#include "platform/base/types.h"

// Discovers the servers: the callback gets 701, then 702 with the list (a block of 72-byte
// entries the callback's owner frees) and its count, then 700; or the error. -1 when the
// thread cannot start.
VRN_API int GetServerName(int timeoutSeconds, ServerListCallback callback, void* context);
// Asks the mail servers for their receivers: 801, 802 with the list of 65-byte entries, 800;
// or the error. -1 when the thread cannot start.
VRN_API int GetReceiverInfo(int timeoutSeconds, ServerListCallback callback, void* context);
// Waits (at most `limitMs`) until no search runs: the connection client they run in may be
// unloaded only then. Whether none runs now.
bool WaitForSearches(DWORD limitMs);

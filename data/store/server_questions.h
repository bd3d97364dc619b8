// The questions and messages the record calls show for data of a group server, and how the
// server skip mode quiets or skips them.
#pragma once

#include "platform/base/types.h"

// Whether the call shows no server messages for data of `server` (skip mode 1, or 3 for a
// server other than the current one); never for server 0.
bool IsQuietFor(int server);
// Whether the call does nothing for data of `server` (skip mode 2, or 4 for another server).
bool IsSkippedFor(int server);
// The message that another change of server data is running.
void ShowServerBusy();
// Asks whether to change (or, with `deleting`, delete) the local data only while `server` is
// not connected. The message mode is switched for the question, so that with messages off it
// is answered Yes without a box. IDYES or IDNO.
int AskLocalOnly(int server, bool deleting);
// The message that server data cannot be moved to another server's division; its answer.
int ShowOtherServer();

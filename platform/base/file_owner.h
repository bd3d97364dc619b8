// Not in Win32: who owns a file, for a program that removes what it left in a folder and must
// never remove what another user put there.
#pragma once

#include "platform/base/types.h"

// Whether the file (a link itself, not what it points to) belongs to the user this process
// acts as. FALSE also when there is no such file.
BOOL IsFileOfThisUser(LPCSTR name);

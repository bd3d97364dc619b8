// The debug switch "DebugLog" in the calling program's preference store: the server program's
// root, the alarm preferences or the application preferences.
#pragma once

#include "platform/base/types.h"

// Reads the mode from the program's store (a missing value reads as 0 and is written as 0)
// and makes it the mode in use. Returns it.
VRN_API int ReadDebugMode();
// Stores a new mode for the next start and returns the previous stored one; -1 when the store
// cannot be written (its error is the file error). The mode in use stays.
VRN_API int WriteDebugMode(int mode);

// The help of the library's dialogs: the help file in the program folder.
#pragma once

#include "platform/base/types.h"

// Opens help `command` with `data` from "vornap.chm" in the program folder through vrnutl's
// WinHelp.
BOOL ShowImpExpHelp(HWND window, UINT command, ULONG_PTR data);

// The help of the group dialogs: the help file beside the running program.
#pragma once

#include <string>

#include "platform/base/types.h"

// The help file beside the running program.
std::string GetHelpFilePath();
// Opens help `command` with `data` from that file through vrnutl's WinHelp.
BOOL ShowGroupHelp(HWND window, UINT command, ULONG_PTR data);

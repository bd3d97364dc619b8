// The export of the utility library vrnutl2, which the main program links: help without the
// mapping of old help-file names.
#pragma once

#include "platform/ui/ui_types.h"
#include "util/win_help_commands.h"

// Shows help from `helpFile` (a full path, used as given) through HTML Help. A missing file is
// reported in a box and gives FALSE. `data` as for vrnutl's WinHelp. TRUE when a help window
// came back.
VRN_API BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);

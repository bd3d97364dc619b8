// The help of the main program's dialogs: its own help file through the help library that
// does not map the old help-file names (vrnutl2), where the modules use vrnutl's.
#pragma once

#include "platform/base/types.h"

// Opens help `command` with `data` from the program's help file through the help library;
// FALSE without a help file or without the library.
BOOL ShowProgramHelp(HWND window, UINT command, ULONG_PTR data);

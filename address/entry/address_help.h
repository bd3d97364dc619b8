// The help of the address book's dialogs: the module's help file through vrnutl's WinHelp.
#pragma once

#include "platform/base/types.h"

// Opens help `command` with `data` from the module's help file (EntryHelpFile).
BOOL ShowAddressHelp(HWND window, UINT command, ULONG_PTR data);

// A message box during which the application's top-level window takes no input.
#pragma once

#include "platform/ui/ui_types.h"

// Disables the top-level window above the calling thread's main window (the topmost owner or
// parent), shows MessageBoxA with the caller's arguments unchanged, and enables that window
// again if it was enabled before. Returns the button that closed the box. Without a thread
// object or main window it is a plain message box.
int MessageBoxWithMainWindowDisabled(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The application's top-level window, and a message box during which it takes no input.
#pragma once

#include "platform/ui/ui_types.h"

// The window above the calling thread's main window: from the main window up through each
// window's owner, else its parent, to the last one. 0 without a thread object, a main window
// or a live window there.
HWND TopLevelAboveMainWindow();

// Disables the top-level window above the calling thread's main window (the topmost owner or
// parent), shows MessageBoxA with the caller's arguments unchanged, and enables that window
// again if it was enabled before. Returns the button that closed the box. Without a thread
// object or main window it is a plain message box.
int MessageBoxWithMainWindowDisabled(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

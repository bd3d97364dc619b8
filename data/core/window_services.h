// What the data library needs of the programs' windows beyond the message box: which window is
// in front, a repaint of the main window after a box, keeping windows alive while a server
// worker runs, and messages to a caller's window (the progress bar of a find). They stay with
// the program, which knows its windows and runs its message loop (the library's own dialogs use
// the window layer directly); a program with windows installs them at start, and without them
// the library simply does without.
#pragma once

#include "platform/base/types.h"

struct WindowServices {
  HWND (*foregroundWindow)();               // the window in front, 0 for none
  BOOL (*setForegroundWindow)(HWND window);  // brings a window to the front
  void (*redrawNow)(HWND window);           // repaints what is invalid at once
  void (*pumpMessages)();                   // handles the messages waiting for this thread
  LRESULT (*sendMessage)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Installs the program's services (null removes them); the library keeps the pointer.
VRN_API void SetWindowServices(const WindowServices* services);
const WindowServices* InstalledWindowServices();

// The search for the main window of a main program that already runs, made when the data
// library refuses a second one.
#pragma once

#include "platform/ui/ui_types.h"

// Window-enumeration callback: `title` points to the application title (code page 932). A
// window whose title begins with it, unless it is the title of the product's set-up or server
// program, is brought to the foreground and restored, and the enumeration stops (FALSE).
BOOL EnumRunningInstanceProc(HWND window, LPARAM title);
// Whether a window title is that of the running main program for the application title.
bool IsRunningInstanceTitle(const char* windowTitle, const char* applicationTitle);

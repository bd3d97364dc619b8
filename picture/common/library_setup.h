// What the picture and alarm-display libraries and the alarm display program share at start:
// the help file chosen by the host program's name, the message pump, and the window that owns
// the library's own windows.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

// The help file for a host program's path: the host's folder and the help file of its name
// (compared without case), "RAVEDER3.HLP" for every program of this system.
std::string HelpFileForHost(const std::string& hostPath);
// The help file chosen for the running program (chosen at the first call).
const std::string& LibraryHelpFile();
// Handles every message waiting for the calling thread once.
void PumpWaitingMessages();
// The window that owns the library's windows and message boxes (0: none set).
HWND LibraryOwnerWindow();
void SetLibraryOwnerWindow(HWND owner);
// A message box owned by the library's owner window, or by the foreground window when none is set.
int ShowAppMessageBox(const char* text, const char* caption, UINT flags);

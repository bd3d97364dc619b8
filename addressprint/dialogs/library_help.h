// The help file of the printing library, next to the library itself.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

std::string LibraryHelpFile();
// Opens help `command` with `data` from that file through vrnutl's WinHelp: the help source of
// the library's dialogs.
BOOL ShowLibraryHelp(HWND window, UINT command, ULONG_PTR data);

// F1 and right-click help on a window's controls from its table of {control id, help topic}
// pairs ended by 0, 0 (topic -1: no help for that control). Answers WM_HELP and WM_CONTEXTMENU;
// false for any other message.
bool AnswerControlHelp(UINT message, WPARAM wParam, LPARAM lParam, const DWORD* pairs);

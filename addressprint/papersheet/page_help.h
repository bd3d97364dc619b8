// F1 and right-click help on the controls of the paper settings pages: each page has a table
// of {control id, help topic} pairs ended by 0, 0 (topic -1: no help for that control).
#pragma once

#include "platform/ui/ui_types.h"

// Answers WM_HELP and WM_CONTEXTMENU from the table; false for any other message.
bool AnswerControlHelp(UINT message, WPARAM wParam, LPARAM lParam, const DWORD* pairs);

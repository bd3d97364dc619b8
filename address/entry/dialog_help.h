// The help of the address book's dialogs: the Help button opens the dialog's topic, F1 and the
// context menu on a control show the control's pop-up text.
#pragma once

#include "platform/afx/afx.h"

// A dialog's help: its topic and its pairs of control id and pop-up topic, ended by 0, 0.
struct DialogHelp {
  DWORD topic;
  const DWORD* pairs;
};

// Answers the dialog's message when it asks for help (the Help button's click, WM_HELP,
// WM_CONTEXTMENU); false for every other message.
bool AnswerDialogHelp(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DialogHelp& help);

// What the search dialog tests do with drop-down lists and check boxes, as a person does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/list_view_rows.h"

// Picks a line of a drop-down list: the selection and its notification.
inline void Choose(HWND dialog, int combo, const char* line) {
  HWND control = GetDlgItem(dialog, combo);
  ASSERT_GE(SendMessageA(control, CB_SELECTSTRING, WPARAM(-1), LPARAM(line)), 0) << line;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(control));
}

inline std::string ComboLine(HWND dialog, int combo) {
  HWND control = GetDlgItem(dialog, combo);
  int line = int(SendMessageA(control, CB_GETCURSEL, 0, 0));
  if (line < 0) return {};
  char text[256] = {};
  SendMessageA(control, CB_GETLBTEXT, WPARAM(line), LPARAM(text));
  return text;
}

inline bool Checked(HWND dialog, int box) { return IsDlgButtonChecked(dialog, box) == BST_CHECKED; }
inline bool Shown(HWND dialog, int control) { return IsWindowVisible(GetDlgItem(dialog, control)) != FALSE; }

// The texts of a column of the search results' rows, top first.
inline std::vector<std::string> ResultRowTexts(HWND dialog, int column) {
  return ListViewTexts(GetDlgItem(dialog, 20538), column);
}

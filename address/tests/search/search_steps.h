// What the search dialog tests do with drop-down lists and check boxes, as a person does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/list_view_messages.h"
#include "platform/ui/ui.h"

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

inline std::vector<std::string> ComboLines(HWND dialog, int combo) {
  HWND control = GetDlgItem(dialog, combo);
  std::vector<std::string> lines;
  for (int i = 0; i < int(SendMessageA(control, CB_GETCOUNT, 0, 0)); ++i) {
    char text[256] = {};
    SendMessageA(control, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
    lines.push_back(text);
  }
  return lines;
}

inline bool Checked(HWND dialog, int box) { return IsDlgButtonChecked(dialog, box) == BST_CHECKED; }
inline bool Shown(HWND dialog, int control) { return IsWindowVisible(GetDlgItem(dialog, control)) != FALSE; }
inline bool Enabled(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }

// The texts of a column of the search results' rows, top first.
inline std::vector<std::string> ResultRowTexts(HWND dialog, int column) {
  HWND list = GetDlgItem(dialog, 20538);
  std::vector<std::string> texts;
  for (int row = 0; row < int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
    texts.push_back(text);
  }
  return texts;
}

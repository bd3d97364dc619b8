// Driving the paper settings sheet in tests: running it while steps act, choosing combo lines
// and clicking as the user does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "addressprint/papersheet/paper_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_control.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"

// Runs the sheet over `owner` while `steps` act (each gets the sheet's window).
inline INT_PTR RunSheet(CPrintPaper& sheet, const std::vector<std::function<void(HWND)>>& steps) {
  std::vector<std::function<void()>> wrapped;
  for (const auto& step : steps) wrapped.push_back([&sheet, step] { step(sheet.m_hWnd); });
  ModalScript script(wrapped);
  const INT_PTR result = sheet.DoModal();
  EXPECT_TRUE(script.Done());
  return result;
}

// Chooses a line of a combo as the user does: the selection, then its notification.
inline void ChooseLine(HWND dialog, int combo, int line) {
  ::SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, WPARAM(line), 0);
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(::GetDlgItem(dialog, combo)));
}

// The line of a combo whose item data is `data`; -1 when none.
inline int LineWithData(HWND dialog, int combo, LPARAM data) {
  const int count = int(::SendDlgItemMessageA(dialog, combo, CB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line)
    if (::SendDlgItemMessageA(dialog, combo, CB_GETITEMDATA, WPARAM(line), 0) == data) return line;
  return -1;
}

inline int ChosenData(HWND dialog, int combo) {
  const LRESULT line = ::SendDlgItemMessageA(dialog, combo, CB_GETCURSEL, 0, 0);
  return int(::SendDlgItemMessageA(dialog, combo, CB_GETITEMDATA, WPARAM(line), 0));
}

// Clicks the middle of a control with the mouse, as the window system delivers it.
inline void ClickAsUserOn(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT r{};
  ::GetClientRect(control, &r);
  ClickAsUser(control, r.right / 2, r.bottom / 2);
}

inline bool IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

// Shows a page by clicking its tab. (PSM_SETCURSEL shares its number with
// WM_PAPERSHEET_FILL, which the sheet answers itself.)
inline void ShowPage(HWND sheet, int index) {
  HWND tabs = ::GetDlgItem(sheet, IDC_PROPSHEET_TABCONTROL);
  RECT r{};
  ::SendMessageA(tabs, TCM_GETITEMRECT, WPARAM(index), LPARAM(&r));
  ClickAsUser(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

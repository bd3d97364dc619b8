// The input-method fields: the edit in mode 1 opens the input method on focus and closes it as
// the focus leaves; in mode 0 (time fields) it closes it on focus and leaves it alone after;
// the combo box opens it on focus and closes it after.
#include <gtest/gtest.h>

#include "platform/afx/window_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_method.h"
#include "testsupport/qt_input.h"
#include "util/controls/ime_controls.h"

namespace {

bool Open(HWND window) {
  HIMC context = ImmGetContext(window);
  const bool open = ImmGetOpenStatus(context) != FALSE;
  ImmReleaseContext(window, context);
  return open;
}

void SetOpen(HWND window, bool open) {
  HIMC context = ImmGetContext(window);
  ImmSetOpenStatus(context, open ? TRUE : FALSE);
  ImmReleaseContext(window, context);
}

TEST(ImeControls, EachFieldSwitchesTheInputMethodAsItsModeSays) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 220, 160, 0, 0));
  auto edit = [&](int id, int y) {
    return CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, y, 180, 24, host.m_hWnd,
                           HMENU(id), 0, nullptr);
  };
  CImeEdit text, time;
  ASSERT_TRUE(text.SubclassWindow(edit(501, 10)));
  ASSERT_TRUE(time.SubclassWindow(edit(502, 40)));
  time.SetImeMode(0);
  EXPECT_EQ(text.ImeMode(), 1);
  CImeComboBox place;
  HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP, 10, 70, 180, 100,
                               host.m_hWnd, HMENU(503), 0, nullptr);
  ASSERT_TRUE(place.SubclassWindow(combo));
  HWND plain = edit(504, 100);

  struct Step {
    HWND focus;
    bool openBefore;  // set just before the focus moves
    bool open;        // the input method of the window with the focus afterwards
  };
  const Step steps[] = {
      {text.m_hWnd, false, true},  // mode 1 opens
      {time.m_hWnd, true, false},  // mode 0 closes on focus
      {plain, true, true},         // mode 0 leaves it alone when the focus leaves
      {place.m_hWnd, false, true}, // the combo opens
      {plain, true, false},        // and closes when the focus leaves
  };
  for (const Step& step : steps) {
    SetOpen(::GetFocus() != 0 ? ::GetFocus() : plain, step.openBefore);
    ::SetFocus(step.focus);
    ProcessQtEvents();
    EXPECT_EQ(Open(step.focus), step.open) << step.focus;
  }
  text.UnsubclassWindow();
  time.UnsubclassWindow();
  place.UnsubclassWindow();
  host.DestroyWindow();
}

}  // namespace

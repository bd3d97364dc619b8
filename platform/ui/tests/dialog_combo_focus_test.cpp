// Tab through a dialog that holds a combo box with an edit: the focus goes into the combo's
// edit, so that typed keys become its text, and the next Tab goes on to the control after the
// combo box instead of starting over at the dialog's first control.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDD_COMBO_FOCUS = 140;
constexpr int IDC_FIRST = 1401;
constexpr int IDC_COMBO = 1402;
constexpr int IDC_LAST = 1403;

const DialogTemplate kComboFocusDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0, 0, 200, 80,
    "タブ順",
    {
        {IDC_FIRST, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 7, 100, 12},
        {IDC_COMBO, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 10, 23, 100, 80},
        {IDC_LAST, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 39, 100, 12},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 60, 50, 14},
    },
};

INT_PTR ComboFocusProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class DialogComboFocusTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_COMBO_FOCUS), &kComboFocusDialog);
    owner_ = MakeTopLevel(400, 300);
  }
  void TearDown() override { ResetTestWindows(); }
  // A key as a person presses it, handled as the dialog's loop handles it.
  static void Press(HWND dialog, UINT key, const std::string& text, bool shift = false) {
    PressKeyAsUser(key, text, shift);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
      if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
  }
  HWND owner_ = 0;
};

TEST_F(DialogComboFocusTest, TabGoesIntoTheComboBoxsEditAndOnToTheNextControl) {
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_COMBO_FOCUS), owner_, ComboFocusProc, 0);
  ASSERT_NE(dialog, HWND(0));
  ShowWindow(dialog, SW_SHOW);
  HWND combo = GetDlgItem(dialog, IDC_COMBO);
  HWND comboEdit = GetWindow(combo, GW_CHILD);
  ASSERT_NE(comboEdit, HWND(0));
  ClickAsUser(GetDlgItem(dialog, IDC_FIRST), 4, 4);
  ASSERT_EQ(GetFocus(), GetDlgItem(dialog, IDC_FIRST));
  Press(dialog, VK_TAB, "\t");
  EXPECT_EQ(GetFocus(), comboEdit);
  for (char c : std::string("abc")) Press(dialog, UINT(std::toupper(c)), std::string(1, c));
  char text[32] = "";
  GetWindowTextA(combo, text, sizeof text);
  EXPECT_STREQ(text, "abc");
  Press(dialog, VK_TAB, "\t");
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_LAST));
  Press(dialog, VK_TAB, "\t", true);
  EXPECT_EQ(GetFocus(), comboEdit);
  Press(dialog, VK_TAB, "\t", true);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_FIRST));
  DestroyWindow(dialog);
}

}  // namespace

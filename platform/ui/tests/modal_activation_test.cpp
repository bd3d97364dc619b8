// Closing a modal window activates its owner again and gives the keyboard back to the control
// that had it there: keys typed afterwards reach that control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/message_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_message_box.h"

namespace {

constexpr int IDD_ASK = 300;
constexpr int IDC_EDIT = 3001;
constexpr int IDC_ANSWER = 3002;

const DialogTemplate kAskDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0, 0, 160, 60,
    "確認",
    {
        {IDC_ANSWER, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 140, 12},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 38, 50, 14},
        {IDCANCEL, "Button", "キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 95, 38, 50, 14},
    },
};

INT_PTR AskProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnceIdle([] { PressKeyAsUser(VK_ESCAPE, "\x1b"); });  // the user closes it at once
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

std::string EditText(HWND edit) {
  char text[64];
  GetWindowTextA(edit, text, sizeof text);
  return text;
}

// Types into whatever has the keyboard once the screen has settled, as a person does, and lets
// the loop deliver the keys.
void TypeAsUser(const std::string& letters) {
  PumpMessages();
  for (char c : letters) PressKeyAsUser(UINT(std::toupper(static_cast<unsigned char>(c))), std::string(1, c));
  PumpMessages();
}

int ActivationsOf(HWND window) {
  std::vector<LoggedMessage> activations = Logged(WM_ACTIVATE);
  return int(std::count_if(activations.begin(), activations.end(), [&](const LoggedMessage& m) {
    return m.hwnd == window && LOWORD(m.wParam) != WA_INACTIVE;
  }));
}

class ModalActivationTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_ASK), &kAskDialog);
    frame_ = MakeTopLevel(300, 120);
    edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 24,
                            frame_, HMENU(intptr_t(IDC_EDIT)), 0, nullptr);
    ASSERT_NE(edit_, 0u);
    ClickAsUser(edit_, 5, 5);
    PumpMessages();
    ASSERT_EQ(GetFocus(), edit_);
    TypeAsUser("ab");
    ASSERT_EQ(EditText(edit_), "ab");
    MessageLog().clear();
  }
  void TearDown() override {
    SetQuestionResponder(nullptr);
    ResetTestWindows();
  }

  HWND frame_ = 0;
  HWND edit_ = 0;
};

TEST_F(ModalActivationTest, KeysAfterADialogClosedByEscapeReachTheEditThatHadThem) {
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_ASK), frame_, AskProc, 0), IDCANCEL);
  EXPECT_EQ(GetActiveWindow(), frame_);
  EXPECT_EQ(ActivationsOf(frame_), 1);
  EXPECT_EQ(GetFocus(), edit_);
  TypeAsUser("cd");
  EXPECT_EQ(EditText(edit_), "abcd");
  SnapshotWindow(frame_, "modal_activation_after_dialog");
}

TEST_F(ModalActivationTest, AModalDialogOfAModalDialogGivesTheKeyboardBackStepByStep) {
  // The outer dialog opens an inner one; after both close the frame's edit has the keys.
  static HWND activeAfterInner = 0;
  static int focusAfterInner = 0;
  auto outer = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      PostMessageA(dialog, WM_APP, 0, 0);
      return TRUE;
    }
    if (message == WM_APP) {
      DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_ASK), dialog, AskProc, 0);
      activeAfterInner = GetActiveWindow() == dialog ? dialog : 0;
      focusAfterInner = GetParent(GetFocus()) == dialog ? GetDlgCtrlID(GetFocus()) : 0;
      OnceIdle([] { PressKeyAsUser(VK_ESCAPE, "\x1b"); });
      return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_ASK), frame_, outer, 0), IDCANCEL);
  EXPECT_NE(activeAfterInner, 0u);
  EXPECT_EQ(focusAfterInner, IDC_ANSWER);  // the outer dialog's own edit again
  EXPECT_EQ(GetActiveWindow(), frame_);
  EXPECT_EQ(GetFocus(), edit_);
  TypeAsUser("e");
  EXPECT_EQ(EditText(edit_), "abe");
}

TEST_F(ModalActivationTest, ARealMessageBoxLeavesItsOwnerActiveWithItsFocus) {
  QtQuestionResponder responder;
  SetQuestionResponder(&responder);
  std::string caption, text;
  PressNextQtMessageBoxButton(IDOK, &caption, &text);
  EXPECT_EQ(MessageBoxA(frame_, "保存しました。", "確認", MB_OK), IDOK);
  EXPECT_EQ(text, "保存しました。");
  EXPECT_EQ(GetActiveWindow(), frame_);
  EXPECT_EQ(GetFocus(), edit_);
  TypeAsUser("x");
  EXPECT_EQ(EditText(edit_), "abx");
}

TEST_F(ModalActivationTest, DestroyingTheActiveWindowActivatesTheOneBelowWithItsFocus) {
  HWND other = MakeTopLevel(200, 80, false);
  ASSERT_EQ(GetActiveWindow(), other);
  SetActiveWindow(other);
  MessageLog().clear();
  DestroyWindow(other);
  EXPECT_EQ(GetActiveWindow(), frame_);
  EXPECT_EQ(ActivationsOf(frame_), 1);
  EXPECT_EQ(GetFocus(), edit_);
  TypeAsUser("y");
  EXPECT_EQ(EditText(edit_), "aby");
}

TEST_F(ModalActivationTest, AFrameWithoutItsFocusedControlGetsTheFocusItself) {
  struct Case {
    const char* name;
    void (*act)(HWND edit);
  };
  const Case cases[] = {
      {"the control went away", [](HWND edit) { DestroyWindow(edit); }},
      {"the focus was taken away", [](HWND) { SetFocus(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) {  // each case from a frame of its own
      TearDown();
      SetUp();
    }
    c.act(edit_);
    EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_ASK), frame_, AskProc, 0), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), frame_);
    EXPECT_EQ(GetFocus(), frame_);
  }
}

}  // namespace

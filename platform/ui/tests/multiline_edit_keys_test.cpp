// Proves what Escape, Enter, Ctrl+Enter and Tab typed in a multiline edit or rich edit do in a
// modal dialog.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDD_NOTES = 110;
constexpr int IDC_LINES = 1101;   // keeps Enter for new lines
constexpr int IDC_PLAIN = 1102;   // multiline without ES_WANTRETURN
constexpr int IDC_AFTER = 1103;
constexpr int IDC_RICH_LINES = 1104;  // a rich edit that keeps Enter
constexpr int IDC_RICH_PLAIN = 1105;  // a multiline rich edit without ES_WANTRETURN

const DialogTemplate kNotesDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0, 0, 200, 170,
    "メモ",
    {
        {IDC_LINES, "Edit", "", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         7, 7, 186, 30},
        {IDC_PLAIN, "Edit", "", ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP, 7, 42, 186, 24},
        {IDC_AFTER, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 71, 100, 12},
        {IDC_RICH_LINES, RICHEDIT_CLASSA, "", ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, 7, 88, 186, 24},
        {IDC_RICH_PLAIN, RICHEDIT_CLASSA, "", ES_MULTILINE | WS_BORDER | WS_TABSTOP, 7, 117, 186, 24},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 90, 150, 50, 14},
        {IDCANCEL, "Button", "キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 143, 150, 50, 14},
    },
};

struct Seen {
  std::string text;  // the typed-in edit's text when the dialog stayed open
  int focus = 0;
};
Seen seen;
int typedIn = 0;
const char* snapshotName = nullptr;

INT_PTR NotesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  if (message == WM_APP) {  // after the key: the dialog stayed open
    char text[64] = "";
    GetDlgItemTextA(dialog, typedIn, text, sizeof text);
    seen = {text, GetDlgCtrlID(GetFocus())};
    if (snapshotName != nullptr) SnapshotWindow(dialog, snapshotName);
    EndDialog(dialog, -2);
    return TRUE;
  }
  return FALSE;
}

class MultilineEditKeys : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_NOTES), &kNotesDialog);
    owner_ = MakeTopLevel(400, 300);
  }
  void TearDown() override { ResetTestWindows(); }
  HWND owner_ = 0;
};

// Escape always cancels the dialog and Tab always moves on; Enter is the edit's new line only
// with ES_WANTRETURN, and otherwise presses the default button; Ctrl+Enter is a new line in
// every multiline edit. The same in a rich edit.
TEST_F(MultilineEditKeys, EscapeAndTabAreTheDialogsAndEnterFollowsWantReturn) {
  struct KeyCase {
    int edit;
    UINT key;
    const char* text;
    bool control;
    INT_PTR result;
    const char* left;  // the edit's text when the dialog stays open
    int focus;
    const char* snapshot;
  };
  const KeyCase cases[] = {
      {IDC_LINES, VK_ESCAPE, "\x1b", false, IDCANCEL, nullptr, 0, nullptr},
      {IDC_LINES, VK_RETURN, "\r", false, -2, "メモ\r\n", IDC_LINES, "multiline_edit_enter_new_line"},
      {IDC_LINES, VK_TAB, "\t", false, -2, "メモ", IDC_PLAIN, nullptr},
      {IDC_PLAIN, VK_ESCAPE, "\x1b", false, IDCANCEL, nullptr, 0, nullptr},
      {IDC_PLAIN, VK_RETURN, "\r", false, IDOK, nullptr, 0, nullptr},
      {IDC_PLAIN, VK_RETURN, "\n", true, -2, "メモ\r\n", IDC_PLAIN, "multiline_edit_ctrl_enter_new_line"},
      {IDC_PLAIN, VK_TAB, "\t", false, -2, "メモ", IDC_AFTER, nullptr},
      {IDC_RICH_LINES, VK_ESCAPE, "\x1b", false, IDCANCEL, nullptr, 0, nullptr},
      {IDC_RICH_LINES, VK_RETURN, "\r", false, -2, "メモ\r\n", IDC_RICH_LINES, nullptr},
      {IDC_RICH_LINES, VK_TAB, "\t", false, -2, "メモ", IDC_RICH_PLAIN, nullptr},
      {IDC_RICH_PLAIN, VK_ESCAPE, "\x1b", false, IDCANCEL, nullptr, 0, nullptr},
      {IDC_RICH_PLAIN, VK_RETURN, "\r", false, IDOK, nullptr, 0, nullptr},
      {IDC_RICH_PLAIN, VK_RETURN, "\n", true, -2, "メモ\r\n", IDC_RICH_PLAIN, nullptr},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "edit " << c.edit << " key " << c.key);
    seen = {};
    typedIn = c.edit;
    snapshotName = c.snapshot;
    OnceIdle([&] {
      HWND dialog = GetParent(GetFocus());  // the dialog gave its first edit the focus
      ClickAsUser(GetDlgItem(dialog, c.edit), 4, 4);
      CommitInputTextAsUser("\xE3\x83\xA1\xE3\x83\xA2");  // メモ from the input method
      OnceIdle([&, dialog] {
        PressKeyAsUser(c.key, c.text, false, c.control);
        PostMessageA(dialog, WM_APP, 0, 0);
      });
    });
    EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_NOTES), owner_, NotesProc, 0), c.result);
    if (c.left != nullptr) {
      EXPECT_EQ(seen.text, c.left);
      EXPECT_EQ(seen.focus, c.focus);
    }
  }
}

}  // namespace

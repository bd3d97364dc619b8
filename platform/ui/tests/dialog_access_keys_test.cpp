// Access keys in dialogs: Alt and the underlined character of a label or button choose it, as
// the keyboard delivers them, also on a shown page the dialog holds; a disabled button, a group
// box, a hidden page and an edit's own typing are left.
#include <gtest/gtest.h>

#include "platform/ui/access_keys.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDD_KEYS = 120;
constexpr int IDC_NAME = 1201;
constexpr int IDC_AGREE = 1202;
constexpr int IDC_ADD = 1203;
constexpr int IDC_DELETE = 1204;

const DialogTemplate kKeysDialog{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    0, 0, 200, 100,
    "アクセスキー",
    {
        {-1, "Static", "名前(&N):", SS_LEFT, 7, 9, 40, 8},
        {IDC_NAME, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 100, 12},
        {-1, "Button", "枠(&W)", BS_GROUPBOX, 7, 25, 186, 30},
        {IDC_AGREE, "Button", "同意する(&G)", WS_TABSTOP | BS_AUTOCHECKBOX, 14, 37, 80, 10},
        {IDC_ADD, "Button", "登録(&R)", WS_TABSTOP | BS_PUSHBUTTON, 7, 78, 50, 14},
        {IDC_DELETE, "Button", "削除(&D)", WS_TABSTOP | BS_PUSHBUTTON | WS_DISABLED, 60, 78, 50, 14},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 78, 50, 14},
    },
};

constexpr int IDC_PAGE_ADDRESS = 1301;
constexpr int IDC_PAGE_ENTRY = 1302;
constexpr int IDC_PAGE_LOOKUP = 1303;
constexpr int IDC_HIDDEN_BOX = 1304;

// Pages as a tabbed dialog holds them: child dialogs whose controls the dialog's keys reach.
const DialogTemplate kShownPage{
    WS_CHILD | WS_VISIBLE | DS_CONTROL, 0, 60, 200, 40, "",
    {
        {-1, "Static", "住所(&A):", SS_LEFT, 7, 4, 40, 8},
        {IDC_PAGE_ADDRESS, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 2, 100, 12},
        {IDC_PAGE_ENTRY, "Button", "登録する(&V)", WS_TABSTOP | BS_AUTOCHECKBOX, 7, 18, 80, 10},
        {IDC_PAGE_LOOKUP, "Button", "検索(&L)", WS_TABSTOP | BS_PUSHBUTTON, 100, 18, 50, 14},
    },
    nullptr, 9, WS_EX_CONTROLPARENT};
const DialogTemplate kHiddenPage{
    WS_CHILD | DS_CONTROL, 0, 60, 200, 40, "",
    {{IDC_HIDDEN_BOX, "Button", "隠れ(&H)", WS_TABSTOP | BS_AUTOCHECKBOX, 7, 4, 80, 10}},
    nullptr, 9, WS_EX_CONTROLPARENT};

std::vector<int> commands;

INT_PTR KeysDialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) commands.push_back(LOWORD(wParam));
  return FALSE;
}

class DialogAccessKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_KEYS), &kKeysDialog);
    dialog_ = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_KEYS), MakeTopLevel(300, 200), KeysDialogProc, 0);
    ASSERT_NE(dialog_, 0u);
    ShowWindow(dialog_, SW_SHOW);
    ClickAsUser(Item(IDC_NAME), 4, 4);  // the dialog becomes the active window the keys reach
    commands.clear();
  }
  void TearDown() override { ResetTestWindows(); }
  // A key typed into the dialog's active window, through the dialog manager.
  void Type(UINT key, const std::string& text, bool alt) {
    PressKeyAsUser(key, text, false, false, alt);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(dialog_, &msg)) DispatchMessageA(&msg);
    }
  }
  HWND Item(int id) { return GetDlgItem(dialog_, id); }
  HWND dialog_ = 0;
};

TEST_F(DialogAccessKeysTest, AltAndTheKeyPressAButtonClickACheckBoxOrFocusAfterALabel) {
  SetFocus(Item(IDC_AGREE));
  Type('N', "n", true);
  EXPECT_EQ(GetFocus(), Item(IDC_NAME)) << "a label gives the focus to the control after it";
  Type('R', "r", true);
  EXPECT_EQ(commands, (std::vector<int>{IDC_ADD}));
  EXPECT_EQ(GetFocus(), Item(IDC_NAME)) << "a push button is pressed where the focus is";
  Type('G', "g", true);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_AGREE), UINT(BST_CHECKED));
  EXPECT_EQ(GetFocus(), Item(IDC_AGREE));
  commands.clear();
  Type('D', "d", true);
  Type('W', "w", true);
  EXPECT_EQ(commands, (std::vector<int>{})) << "a disabled button and a group box are not chosen";
}

TEST_F(DialogAccessKeysTest, TheKeysOfAShownPageAreChosenInItsPlace) {
  HWND shown = CreateDialogIndirectParamA(0, &kShownPage, dialog_, KeysDialogProc, 0);
  HWND hidden = CreateDialogIndirectParamA(0, &kHiddenPage, dialog_, KeysDialogProc, 0);
  ASSERT_NE(shown, 0u);
  ASSERT_NE(hidden, 0u);
  SetFocus(Item(IDC_NAME));
  Type('V', "v", true);
  EXPECT_EQ(IsDlgButtonChecked(shown, IDC_PAGE_ENTRY), UINT(BST_CHECKED));
  EXPECT_EQ(GetFocus(), GetDlgItem(shown, IDC_PAGE_ENTRY));
  EXPECT_EQ(commands, (std::vector<int>{IDC_PAGE_ENTRY})) << "the page hears its box clicked";
  commands.clear();
  Type('A', "a", true);
  EXPECT_EQ(GetFocus(), GetDlgItem(shown, IDC_PAGE_ADDRESS));
  Type('L', "l", true);
  EXPECT_EQ(commands, (std::vector<int>{IDC_PAGE_LOOKUP}));
  Type('H', "h", true);
  EXPECT_EQ(IsDlgButtonChecked(hidden, IDC_HIDDEN_BOX), UINT(BST_UNCHECKED)) << "a hidden page is left";
  Type('R', "r", true);
  EXPECT_EQ(commands, (std::vector<int>{IDC_PAGE_LOOKUP, IDC_ADD})) << "the dialog's own keys still work";
}

TEST_F(DialogAccessKeysTest, AKeyAloneChoosesOnlyFromAButton) {
  SetFocus(Item(IDC_NAME));
  Type('R', "r", false);
  char text[16];
  GetWindowTextA(Item(IDC_NAME), text, sizeof text);
  EXPECT_STREQ(text, "r");
  EXPECT_TRUE(commands.empty());
  SetFocus(Item(IDOK));
  Type('R', "r", false);
  EXPECT_EQ(commands, (std::vector<int>{IDC_ADD}));
}

// Japanese text reaches a window as two characters per double-byte character; the second byte
// may be a letter (乏 is 0x96 'R', 北 0x96 'k'), which is no access key.
TEST_F(DialogAccessKeysTest, TheSecondByteOfAJapaneseCharacterOnAButtonChoosesNothing) {
  for (const char* text : {"\xE4\xB9\x8F", "\xE5\x8C\x97\xE4\xB9\x8F", "\xEF\xBD\xB1\xE4\xB9\x8F"}) {
    SCOPED_TRACE(text);
    commands.clear();
    SetFocus(Item(IDOK));
    CommitInputTextAsUser(text);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(dialog_, &msg)) DispatchMessageA(&msg);
    }
    EXPECT_TRUE(commands.empty()) << "pressed " << (commands.empty() ? 0 : commands[0]);
    EXPECT_EQ(GetFocus(), Item(IDOK));
  }
  // After them a letter alone still chooses.
  Type('R', "r", false);
  EXPECT_EQ(commands, (std::vector<int>{IDC_ADD}));
}

TEST(AccessKeys, TheCharacterAfterASingleAmpersand) {
  EXPECT_EQ(AccessKeyOf("登録(&R)"), 'R');
  EXPECT_EQ(AccessKeyOf("A && B"), 0);
  EXPECT_EQ(AccessKeyOf("&&x &y"), 'y');
  EXPECT_EQ(AccessKeyOf("none"), 0);
  EXPECT_EQ(AccessKeyOf("end&"), 0);
  EXPECT_EQ(AccessKeyOf("ﾌｧｲﾙ(&F)"), 'F');
  EXPECT_TRUE(IsAccessKey('R', 'r'));
  EXPECT_FALSE(IsAccessKey(0, 0));
  EXPECT_FALSE(IsAccessKey('R', 's'));
}

}  // namespace

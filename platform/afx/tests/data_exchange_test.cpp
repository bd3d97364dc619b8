// Dialog data exchange: members fill a dialog's controls when it opens, and what the user
// typed, checked and chose comes back on OK; a number that does not parse, a value out of
// range or a text too long keeps the dialog open with the class library's message, the
// offending control focused.
#include <gtest/gtest.h>

#include <functional>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int IDD_PRINT = 610;
constexpr int IDC_TITLE = 1001;
constexpr int IDC_COPIES = 1002;
constexpr int IDC_BORDER = 1003;
constexpr int IDC_PORTRAIT = 1004;
constexpr int IDC_LANDSCAPE = 1005;
constexpr int IDC_PAPER = 1006;
constexpr int IDC_FONT = 1007;
constexpr int IDC_LABEL = 1008;

const DialogTemplate kPrintDialog = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 220, 130, "印刷の設定",
    {
        {IDC_LABEL, "Static", "表題(&T):", SS_LEFT, 7, 9, 40, 8},
        {IDC_TITLE, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 100, 12},
        {-1, "Static", "部数(&C):", SS_LEFT, 7, 25, 40, 8},
        {IDC_COPIES, "Edit", "", WS_BORDER | WS_TABSTOP, 50, 23, 40, 12},
        {IDC_BORDER, "Button", "枠を付ける", WS_TABSTOP | BS_AUTOCHECKBOX, 7, 41, 80, 10},
        {IDC_PORTRAIT, "Button", "縦", WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 7, 55, 40, 10},
        {IDC_LANDSCAPE, "Button", "横", BS_AUTORADIOBUTTON, 50, 55, 40, 10},
        {IDC_PAPER, "ListBox", "", WS_GROUP | WS_BORDER | WS_TABSTOP | LBS_NOTIFY, 100, 41, 60, 40},
        {IDC_FONT, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL, 7, 70, 80, 60},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 163, 92, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", WS_TABSTOP, 163, 109, 50, 14},
    }};

class CPrintSettingsDlg : public CDialog {
 public:
  CPrintSettingsDlg() : CDialog(IDD_PRINT) {}

  CString m_title = "住所録";
  int m_copies = 2;
  int m_border = 1;
  int m_orientation = 1;  // 0 portrait, 1 landscape
  int m_paper = 1;
  CString m_font = "明朝";
  CListBox m_paperList;
  // Called once the dialog is up (stage 0), and again at each stage it posts itself
  // (PostMessage(WM_APP, stage)), after the input delivered meanwhile has been handled.
  std::function<void(CPrintSettingsDlg&, int stage)> whileShown;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_PAPER, m_paperList);
    DDX_Text(dx, IDC_TITLE, m_title);
    DDV_MaxChars(dx, m_title, 10);
    DDX_Text(dx, IDC_COPIES, m_copies);
    DDV_MinMaxInt(dx, m_copies, 1, 999);
    DDX_Check(dx, IDC_BORDER, m_border);
    DDX_Radio(dx, IDC_PORTRAIT, m_orientation);
    DDX_LBIndex(dx, IDC_PAPER, m_paper);
    DDX_CBString(dx, IDC_FONT, m_font);
  }

  BOOL OnInitDialog() override {
    // The list must be filled before the exchange selects in it.
    for (const char* paper : {"はがき", "封筒", "ラベル"}) ::SendDlgItemMessageA(m_hWnd, IDC_PAPER, LB_ADDSTRING, 0, LPARAM(paper));
    for (const char* font : {"ゴシック", "明朝"}) ::SendDlgItemMessageA(m_hWnd, IDC_FONT, CB_ADDSTRING, 0, LPARAM(font));
    CDialog::OnInitDialog();
    PostMessage(WM_APP);
    return TRUE;
  }

 protected:
  LRESULT OnShown(WPARAM stage, LPARAM) {
    whileShown(*this, int(stage));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPrintSettingsDlg, CDialog)
  ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

class DataExchange : public ::testing::Test {
 protected:
  void SetUp() override { RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_PRINT), &kPrintDialog); }
};

std::string Text(HWND dialog, int id) {
  char text[64];
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Replaces an edit's text as a person does: select all, then type over it (or, for nothing,
// press Backspace).
void TypeOver(HWND edit, const std::string& utf8) {
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  if (utf8.empty()) PressKey(edit, VK_BACK, "\b");
  else CommitInputText(edit, utf8);
}

// The input method's result reaches the edit as WM_IME_CHAR and then WM_CHAR, each posted in
// turn: the dialog posts itself twice more before the test goes on, as a person's next click
// comes after the typed characters have arrived.
constexpr int kTyped = 2;
void AfterTyping(CPrintSettingsDlg& dialog, int stage) { dialog.PostMessage(WM_APP, WPARAM(stage + 1)); }

void ClickOk(HWND dialog) {
  HWND ok = GetDlgItem(dialog, IDOK);
  RECT r;
  GetClientRect(ok, &r);
  ClickWindow(ok, r.right / 2, r.bottom / 2);
}

TEST_F(DataExchange, TheMembersFillTheControlsAndTheUsersChoicesComeBackOnOk) {
  CPrintSettingsDlg dialog;
  dialog.whileShown = [](CPrintSettingsDlg& d, int stage) {
    HWND h = d.m_hWnd;
    if (stage == 0) {
      EXPECT_EQ(Text(h, IDC_TITLE), "住所録");
      EXPECT_EQ(Text(h, IDC_COPIES), "2");
      EXPECT_EQ(IsDlgButtonChecked(h, IDC_BORDER), BST_CHECKED);
      EXPECT_EQ(IsDlgButtonChecked(h, IDC_PORTRAIT), BST_UNCHECKED);
      EXPECT_EQ(IsDlgButtonChecked(h, IDC_LANDSCAPE), BST_CHECKED);
      EXPECT_EQ(d.m_paperList.GetCurSel(), 1);  // attached by DDX_Control
      EXPECT_EQ(SendDlgItemMessageA(h, IDC_FONT, CB_GETCURSEL, 0, 0), 1);
      SnapshotWindow(h, "data_exchange_print_settings");
      TypeOver(GetDlgItem(h, IDC_TITLE), "\xE5\xB9\xB4\xE8\xB3\x80\xE7\x8A\xB6");  // 年賀状
      TypeOver(GetDlgItem(h, IDC_COPIES), "120");
      AfterTyping(d, stage);
      return;
    }
    if (stage < kTyped) {
      AfterTyping(d, stage);
      return;
    }
    EXPECT_EQ(Text(h, IDC_COPIES), "120");
    HWND border = GetDlgItem(h, IDC_BORDER), portrait = GetDlgItem(h, IDC_PORTRAIT);
    ClickWindow(border, 5, 5);
    ClickWindow(portrait, 5, 5);
    HWND paper = GetDlgItem(h, IDC_PAPER);
    RECT item;
    SendMessageA(paper, LB_GETITEMRECT, 2, LPARAM(&item));
    ClickWindow(paper, item.left + 5, (item.top + item.bottom) / 2);
    ClickOk(h);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_title, "年賀状");
  EXPECT_EQ(dialog.m_copies, 120);
  EXPECT_EQ(dialog.m_border, 0);
  EXPECT_EQ(dialog.m_orientation, 0);
  EXPECT_EQ(dialog.m_paper, 2);
  EXPECT_EQ(dialog.m_font, "明朝");
}

TEST_F(DataExchange, ARefusedValueKeepsTheDialogOpenWithTheControlFocusedAndTheMessageShown) {
  struct Case {
    int id;
    const char* typed;  // UTF-8; unused for the title, whose text is pasted
    const char* message;
  };
  const Case cases[] = {
      {IDC_COPIES, "abc", "整数を入力してください。"},
      {IDC_COPIES, "12x", "整数を入力してください。"},
      {IDC_COPIES, "", "整数を入力してください。"},
      {IDC_COPIES, "99999999999", "整数を入力してください。"},
      {IDC_COPIES, "0", "1 から 999 までの整数を入力してください。"},
      {IDC_COPIES, "1000", "1 から 999 までの整数を入力してください。"},
      // Six kanji are 12 bytes of code page 932: over the limit of 10.
      {IDC_TITLE, "", "10 バイト以内で入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ScriptedResponder responder;
    CPrintSettingsDlg dialog;
    bool stayedOpen = false;
    dialog.whileShown = [&](CPrintSettingsDlg& d, int stage) {
      HWND control = GetDlgItem(d.m_hWnd, c.id);
      if (stage == 0) {
        if (c.id == IDC_TITLE) {
          SetWindowTextA(control, "年賀状年賀状");  // as a paste longer than the limit would
        } else {
          TypeOver(control, c.typed);
        }
        ClickWindow(GetDlgItem(d.m_hWnd, IDC_BORDER), 5, 5);  // unchecks it
      }
      if (stage < kTyped) {
        AfterTyping(d, stage);
        return;
      }
      if (stage == kTyped) {
        ClickOk(d.m_hWnd);
        d.PostMessage(WM_APP, kTyped + 1);
        return;
      }
      stayedOpen = IsWindowVisible(d.m_hWnd) != FALSE;
      EXPECT_EQ(GetFocus(), control);
      EXPECT_EQ(IsDlgButtonChecked(d.m_hWnd, IDC_BORDER), BST_UNCHECKED);
      EXPECT_EQ(d.m_border, 1);  // what follows the refused value was not read
      d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, c.message);
    EXPECT_EQ(responder.asked()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  }
}

TEST_F(DataExchange, TheTextLimitIsGivenToTheEditWhenTheDialogOpens) {
  CPrintSettingsDlg dialog;
  dialog.whileShown = [](CPrintSettingsDlg& d, int) {
    EXPECT_EQ(SendDlgItemMessageA(d.m_hWnd, IDC_TITLE, EM_GETLIMITTEXT, 0, 0), 10);
    d.EndDialog(IDCANCEL);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace

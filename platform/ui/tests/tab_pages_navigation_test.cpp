// Tab in a dialog whose pages lie over a tab control: the tab control leads into the page it
// shows and the page's last control on to the dialog's next; a hidden page is passed over. The
// page's own dialog handling (first) and the dialog's move the focus in the same order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/tab_control.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kTabs = 100;
constexpr int kShownEdit = 201;
constexpr int kShownCheck = 202;
constexpr int kHiddenEdit = 301;

const DialogTemplate kSettings{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    0, 0, 200, 132,
    "設定",
    {
        {kTabs, WC_TABCONTROLA, "", WS_TABSTOP, 4, 4, 192, 104},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 90, 114, 50, 14},
        {IDCANCEL, "Button", "キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 143, 114, 50, 14},
    },
};

DialogTemplate Page(int firstId) {
  return DialogTemplate{WS_CHILD | DS_CONTROL,
                        0,
                        0,
                        170,
                        70,
                        "",
                        {{firstId, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 6, 6, 90, 12},
                         {firstId + 1, "Button", "確認する", WS_TABSTOP | BS_AUTOCHECKBOX, 6, 24, 90, 10}}};
}
const DialogTemplate kShownPage = Page(kShownEdit);
const DialogTemplate kHiddenPage = Page(kHiddenEdit);

INT_PTR QuietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class TabPagesNavigationTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }

  // The dialog with two pages made after its buttons over the tab control, the first shown.
  void Make(bool tabsBelowPages) {
    owner_ = MakeTopLevel(400, 300);
    dialog_ = CreateDialogIndirectParamA(0, &kSettings, owner_, QuietProc, 0);
    ASSERT_NE(dialog_, 0u);
    for (const char* text : {"表示", "入力"}) {
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>(text);
      SendDlgItemMessageA(dialog_, kTabs, TCM_INSERTITEMA, 9, LPARAM(&item));
    }
    RECT tabs;
    GetWindowRect(GetDlgItem(dialog_, kTabs), &tabs);
    MapWindowPoints(0, dialog_, reinterpret_cast<POINT*>(&tabs), 2);
    for (const DialogTemplate* page : {&kShownPage, &kHiddenPage}) {
      HWND made = CreateDialogIndirectParamA(0, page, dialog_, QuietProc, 0);
      ASSERT_NE(made, 0u);
      SetWindowPos(made, 0, tabs.left + 8, tabs.top + 28, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      pages_.push_back(made);
    }
    ShowWindow(pages_[0], SW_SHOW);
    if (tabsBelowPages) SetWindowPos(GetDlgItem(dialog_, kTabs), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(dialog_, SW_SHOW);
  }

  // A typed Tab as the class library's loop handles it: the page first, then the dialog.
  int Tab(bool shift = false) {
    PressKeyAsUser(VK_TAB, "\t", shift);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(pages_[0], &msg) && !IsDialogMessageA(dialog_, &msg)) DispatchMessageA(&msg);
    }
    return GetDlgCtrlID(GetFocus());
  }

  HWND owner_ = 0;
  HWND dialog_ = 0;
  std::vector<HWND> pages_;
};

TEST_F(TabPagesNavigationTest, TheTabControlLeadsIntoItsShownPageAndThePageOnToTheButtons) {
  for (bool tabsBelowPages : {false, true}) {
    SCOPED_TRACE(tabsBelowPages ? "tab control below the pages" : "pages made after the buttons");
    Make(tabsBelowPages);
    // A click makes the dialog the active window, which takes the keys.
    ClickAsUser(GetDlgItem(pages_[0], kShownEdit), 4, 4);
    SetFocus(GetDlgItem(dialog_, kTabs));
    ASSERT_EQ(GetDlgCtrlID(GetFocus()), kTabs);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) order.push_back(Tab());
    EXPECT_EQ(order, (std::vector<int>{kShownEdit, kShownCheck, IDOK, IDCANCEL, kTabs}));
    EXPECT_EQ(Tab(), kShownEdit);
    EXPECT_EQ(Tab(true), kTabs);
    if (tabsBelowPages) SnapshotWindow(dialog_, "ui_tab_pages_navigation");
    DestroyWindow(dialog_);
    pages_.clear();
  }
}

}  // namespace

// Where a dialog opens: a modal one in the middle of its owner (of the screen when the owner is
// hidden), unless its initialisation placed or showed it; a modeless one where its template
// puts it beside the owner.
#include <gtest/gtest.h>

#include <functional>

#include "platform/afx/afx.h"

namespace {

constexpr UINT WM_PLACED = WM_USER + 20;
constexpr int IDD_PLACED = 320;
const DialogTemplate kPlacedDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 10, 8, 120, 60, "位置",
    {{IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 35, 40, 50, 14}},
};

// Notes its rectangle once it is open, and ends there when modal.
class PlacedDialog : public CDialog {
 public:
  explicit PlacedDialog(CWnd* owner) : CDialog(IDD_PLACED, owner) {}
  std::function<void(CDialog&)> init;  // what OnInitDialog does besides
  RECT shown{};
  bool modal = true;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (init) init(*this);
    PostMessage(WM_PLACED);
    return TRUE;
  }

 protected:
  LRESULT OnPlaced(WPARAM, LPARAM) {
    GetWindowRect(&shown);
    if (modal) EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlacedDialog, CDialog)
  ON_MESSAGE(WM_PLACED, OnPlaced)
END_MESSAGE_MAP()

class DialogPositionTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_PLACED), &kPlacedDialog);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnDialogOwner";
    RegisterClassA(&wc);
    owner_ = ::CreateWindowExA(0, "VrnDialogOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 90, 600, 400, 0, 0,
                               0, nullptr);
    ASSERT_NE(owner_, HWND(0));
  }
  void TearDown() override {
    ::DestroyWindow(owner_);
    CWnd::DeleteTempMap();
  }
  static POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  HWND owner_ = 0;
};

TEST_F(DialogPositionTest, AModalDialogOpensInTheMiddleOfItsOwner) {
  PlacedDialog dialog(CWnd::FromHandle(owner_));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  RECT owner;
  ::GetWindowRect(owner_, &owner);
  POINT middle = Middle(dialog.shown), expected = Middle(owner);
  EXPECT_LE(std::abs(middle.x - expected.x), 1);
  EXPECT_LE(std::abs(middle.y - expected.y), 1);
}

TEST_F(DialogPositionTest, AModalDialogOfAHiddenOwnerOpensInTheMiddleOfTheScreen) {
  ::ShowWindow(owner_, SW_HIDE);
  PlacedDialog dialog(CWnd::FromHandle(owner_));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  RECT screen;
  ::GetWindowRect(::GetDesktopWindow(), &screen);
  POINT middle = Middle(dialog.shown), expected = Middle(screen);
  EXPECT_LE(std::abs(middle.x - expected.x), 1);
  EXPECT_LE(std::abs(middle.y - expected.y), 1);
}

TEST_F(DialogPositionTest, ADialogThatPlacesOrShowsItselfKeepsItsPlace) {
  // One moved by its initialisation stays where it was moved to.
  PlacedDialog moved(CWnd::FromHandle(owner_));
  moved.init = [](CDialog& d) { d.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
  ASSERT_EQ(moved.DoModal(), IDOK);
  EXPECT_EQ(moved.shown.left, 30);
  EXPECT_EQ(moved.shown.top, 40);
  // One shown by its initialisation stays where the template put it.
  PlacedDialog shown(CWnd::FromHandle(owner_));
  RECT atInit{};
  shown.init = [&](CDialog& d) {
    d.GetWindowRect(&atInit);
    d.ShowWindow(SW_SHOW);
  };
  ASSERT_EQ(shown.DoModal(), IDOK);
  EXPECT_EQ(shown.shown.left, atInit.left);
  EXPECT_EQ(shown.shown.top, atInit.top);
}

TEST_F(DialogPositionTest, AModelessDialogStaysWhereItsTemplatePutsItBesideAWorkingOwner) {
  PlacedDialog dialog(CWnd::FromHandle(owner_));
  dialog.modal = false;
  RECT atInit{};
  dialog.init = [&](CDialog& d) { d.GetWindowRect(&atInit); };
  ASSERT_TRUE(dialog.Create(IDD_PLACED, CWnd::FromHandle(owner_)));
  MSG msg;
  while (dialog.shown.right == 0 && ::GetMessageA(&msg, 0, 0, 0)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  EXPECT_EQ(dialog.shown.left, atInit.left);
  EXPECT_EQ(dialog.shown.top, atInit.top);
  // The template's place is beside the owner's client area, not in its middle.
  POINT origin{0, 0};
  ::ClientToScreen(owner_, &origin);
  EXPECT_GT(dialog.shown.left, origin.x);
  EXPECT_LT(dialog.shown.left, origin.x + 100);
  dialog.DestroyWindow();
}

}  // namespace

// Top-level windows have a non-client area as on Windows: window and client rectangles differ by
// the frame, caption, menu bar and client edge; WM_NCCALCSIZE, WM_NCHITTEST and WM_NCPAINT
// answer for it; the layer draws the caption and a menu bar that a person can click.
#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr UINT kOpen = 57601;
constexpr UINT kNewAddress = 32771;

RECT WindowRectOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

// The distances from the window's edges to its client area's.
RECT Insets(HWND hwnd) {
  RECT outer = WindowRectOf(hwnd), client;
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return RECT{origin.x - outer.left, origin.y - outer.top, outer.right - (origin.x + client.right),
              outer.bottom - (origin.y + client.bottom)};
}

HMENU AddressBookMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kOpen, "開く(&O)...\tCtrl+O");
  AppendMenuA(file, MF_STRING, 57665, "終了(&X)");
  HMENU edit = CreatePopupMenu();
  AppendMenuA(edit, MF_STRING, kNewAddress, "新しい住所(&N)");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "ファイル(&F)");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "編集(&E)");
  AppendMenuA(bar, MF_STRING | MF_GRAYED, 57666, "表示(&V)");
  AppendMenuA(bar, MF_STRING, 57664, "ヘルプ(&H)");
  return bar;
}

class FramedWindowTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
  HWND Make(DWORD style, DWORD exStyle = 0, HMENU menu = 0) {
    return CreateWindowExA(exStyle, TestWindowClass(), "住所録", style | WS_VISIBLE, 30, 40, 320, 240, 0, menu, 0,
                           nullptr);
  }
};

TEST_F(FramedWindowTest, WindowAndClientRectanglesDifferByTheFrameCaptionAndMenuBar) {
  struct Case {
    DWORD style, exStyle;
    bool menu;
    RECT insets;  // left, top, right, bottom
  };
  const Case cases[] = {
      {WS_OVERLAPPEDWINDOW, 0, false, {4, 23, 4, 4}},  // sizing frame 4, caption 19
      {WS_OVERLAPPEDWINDOW, 0, true, {4, 42, 4, 4}},   // and a menu bar of 19
      {WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, true, {6, 44, 6, 6}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false, {3, 22, 3, 3}},  // a dialog
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, false, {3, 18, 3, 3}},     // a small caption
      {WS_POPUP | WS_THICKFRAME, WS_EX_TOOLWINDOW, false, {4, 4, 4, 4}},
      {WS_POPUP | WS_BORDER, 0, false, {1, 1, 1, 1}},
      {WS_POPUP, 0, false, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    MessageLog().clear();
    HMENU menu = k.menu ? AddressBookMenu() : 0;
    HWND window = Make(k.style, k.exStyle, menu);
    RECT insets = Insets(window);
    SCOPED_TRACE(testing::Message() << std::hex << k.style << " " << k.exStyle << " " << k.menu);
    EXPECT_EQ(insets.left, k.insets.left);
    EXPECT_EQ(insets.top, k.insets.top);
    EXPECT_EQ(insets.right, k.insets.right);
    EXPECT_EQ(insets.bottom, k.insets.bottom);
    RECT outer = WindowRectOf(window);
    EXPECT_EQ(outer.right - outer.left, 320);
    EXPECT_EQ(outer.bottom - outer.top, 240);
    ASSERT_FALSE(Logged(WM_SIZE).empty());
    EXPECT_EQ(Logged(WM_SIZE).back().lParam,
              MAKELPARAM(320 - k.insets.left - k.insets.right, 240 - k.insets.top - k.insets.bottom));
    DestroyWindow(window);
    if (menu != 0) DestroyMenu(menu);
  }
}

TEST_F(FramedWindowTest, SetMenuGivesTheBarItsHeightFromTheClientArea) {
  HWND window = Make(WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(Insets(window).top, 23);
  HMENU menu = AddressBookMenu();
  SetMenu(window, menu);
  EXPECT_EQ(Insets(window).top, 42);
  EXPECT_EQ(Logged(WM_SIZE).back().lParam, MAKELPARAM(312, 240 - 46));
  SetMenu(window, 0);
  EXPECT_EQ(Insets(window).top, 23);
  DestroyMenu(menu);
}

TEST_F(FramedWindowTest, TheDefaultHitTestNamesThePartsOfTheWindow) {
  HMENU menu = AddressBookMenu();
  HWND window = Make(WS_OVERLAPPEDWINDOW, 0, menu);
  RECT r = WindowRectOf(window);
  struct Case {
    int x, y;  // from the window's top left corner
    LRESULT hit;
  };
  const Case cases[] = {
      {100, 12, HTCAPTION},  {8, 12, HTSYSMENU},      {320 - 13, 12, HTCLOSE},
      {320 - 31, 12, HTMAXBUTTON}, {320 - 47, 12, HTMINBUTTON}, {20, 32, HTMENU},
      {100, 100, HTCLIENT},  {1, 100, HTLEFT},        {318, 100, HTRIGHT},
      {100, 1, HTTOP},       {100, 238, HTBOTTOM},    {1, 1, HTTOPLEFT},
      {319, 239, HTBOTTOMRIGHT}, {2, 236, HTBOTTOMLEFT}, {320, 100, HTNOWHERE},
  };
  for (const Case& k : cases) {
    LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + k.x, r.top + k.y));
    EXPECT_EQ(hit, k.hit) << k.x << "," << k.y;
  }
  // A dialog frame does not size.
  HWND dialog = Make(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
  r = WindowRectOf(dialog);
  EXPECT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(r.left + 1, r.top + 100)), HTBORDER);
  EXPECT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(r.left + 8, r.top + 10)), HTCAPTION);  // no icon
  DestroyMenu(menu);
}

// What the Parts' own frames rely on: answering WM_NCCALCSIZE moves the client area, and a
// window that calls its frame client area gets client mouse messages there.
TEST_F(FramedWindowTest, AWindowsOwnAnswersToCalcSizeAndHitTestCount) {
  HWND window = 0;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != window && window != 0) return std::nullopt;  // 0: while it is being made
    if (message == WM_NCCALCSIZE) {
      InflateRect(reinterpret_cast<RECT*>(lParam), -10, -10);
      return 0;
    }
    if (message == WM_NCHITTEST) return HTCLIENT;
    return std::nullopt;
  });
  window = Make(WS_POPUP | WS_THICKFRAME, WS_EX_TOOLWINDOW);
  EXPECT_EQ(Insets(window).left, 10);
  EXPECT_EQ(Insets(window).bottom, 10);
  MessageLog().clear();
  ClickAsUser(window, -5, 50);  // on the frame, left of the client area
  PumpMessages();
  ASSERT_EQ(Logged(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Logged(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(-5, 50));
  EXPECT_TRUE(Logged(WM_NCLBUTTONDOWN).empty());
}

TEST_F(FramedWindowTest, PressesOnTheFrameArriveAsNonClientMessagesWithTheirHitCodes) {
  HWND window = Make(WS_OVERLAPPEDWINDOW);
  MessageLog().clear();
  ClickAsUser(window, 100, -12);  // on the caption
  ClickAsUser(window, 20, 20);
  PumpMessages();
  ASSERT_EQ(Logged(WM_NCLBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Logged(WM_NCLBUTTONDOWN)[0].wParam, WPARAM(HTCAPTION));
  POINT caption{100, -12};
  ClientToScreen(window, &caption);
  EXPECT_EQ(Logged(WM_NCLBUTTONDOWN)[0].lParam, MAKELPARAM(caption.x, caption.y));  // screen coordinates
  ASSERT_EQ(Logged(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Logged(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(20, 20));
}

TEST_F(FramedWindowTest, TheCloseButtonAndTheWindowSystemsCloseAskTheWindowThroughSysCommand) {
  HWND window = Make(WS_OVERLAPPEDWINDOW);
  bool refuse = true;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CLOSE && refuse) return 0;
    return std::nullopt;
  });
  MessageLog().clear();
  RECT r = WindowRectOf(window);
  POINT close{r.right - 13 - r.left, 12};  // window coordinates of the close button
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  ClickAsUser(window, close.x - (origin.x - r.left), close.y - (origin.y - r.top));
  PumpMessages();
  ASSERT_EQ(Logged(WM_SYSCOMMAND).size(), 1u);
  EXPECT_EQ(Logged(WM_SYSCOMMAND)[0].wParam, SC_CLOSE);
  EXPECT_EQ(Logged(WM_CLOSE).size(), 1u);
  EXPECT_TRUE(IsWindow(window));  // the window refused
  refuse = false;
  CloseFromTitleBar(window);
  PumpMessages();
  EXPECT_EQ(Logged(WM_SYSCOMMAND).size(), 2u);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(FramedWindowTest, AClickOnAMenuBarTitleOpensItsMenuBelowIt) {
  HMENU menu = AddressBookMenu();
  HWND window = Make(WS_OVERLAPPEDWINDOW, 0, menu);
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Click, &shown);
  MessageLog().clear();
  ClickAsUser(window, 70, -10);  // on 編集, the second title
  PumpMessages();
  ASSERT_EQ(Logged(WM_INITMENUPOPUP).size(), 1u);
  EXPECT_EQ(HMENU(Logged(WM_INITMENUPOPUP)[0].wParam), GetSubMenu(menu, 1));
  ASSERT_EQ(Logged(WM_COMMAND).size(), 1u);
  EXPECT_EQ(LOWORD(Logged(WM_COMMAND)[0].wParam), kNewAddress);
  ASSERT_EQ(shown.size(), 1u);
  POINT barBottom{0, 0};
  ClientToScreen(window, &barBottom);
  EXPECT_EQ(shown[0].text, "新しい住所(&N)");
  EXPECT_GE(shown[0].onScreen.y, barBottom.y);  // below the bar, not over the client area's corner
  EXPECT_LE(shown[0].onScreen.y, barBottom.y + 6);
  EXPECT_GT(shown[0].onScreen.x, barBottom.x + 40);  // below the second title
  DestroyMenu(menu);
}

TEST_F(FramedWindowTest, TheLayerDrawsTheCaptionAndTheMenuBarAndAWindowMayDrawItsOwnFrame) {
  HMENU menu = AddressBookMenu();
  HWND frame = Make(WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, menu);
  WindowImage whole = SnapshotWindow(frame, "frame_with_menu_bar");
  ASSERT_EQ(whole.width, 320 - 12);  // SnapshotWindow gives the client area
  whole = RenderWholeWindow(frame);
  ASSERT_EQ(whole.width, 320);
  ASSERT_EQ(whole.height, 240);
  // The caption runs from the active caption colour; its title is drawn in the caption text's.
  EXPECT_GT(whole.Count(RECT{4, 4, 6, 21}, GetSysColor(COLOR_ACTIVECAPTION)), 0);
  EXPECT_GT(whole.Count(RECT{24, 5, 90, 21}, GetSysColor(COLOR_CAPTIONTEXT)), 20);
  // The menu bar: the menu's face with its titles' text on it.
  RECT bar{4, 23, 316, 42};
  EXPECT_GT(whole.Count(bar, GetSysColor(COLOR_MENU)), 4000);
  EXPECT_GT(whole.CountOther(bar, GetSysColor(COLOR_MENU)), 150);
  EXPECT_GT(whole.Count(bar, GetSysColor(COLOR_GRAYTEXT)), 5);  // the disabled title

  // Inactive, the caption takes the inactive colour.
  SendMessageA(frame, WM_NCACTIVATE, FALSE, 0);
  EXPECT_GT(RenderWholeWindow(frame).Count(RECT{4, 4, 8, 21}, GetSysColor(COLOR_INACTIVECAPTION)), 0);

  // A window that paints its own frame through GetWindowDC.
  HWND tool = 0;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != tool || message != WM_NCPAINT) return std::nullopt;
    HDC dc = GetWindowDC(hwnd);
    RECT all = WindowRectOf(hwnd);
    OffsetRect(&all, -all.left, -all.top);
    HBRUSH pink = CreateSolidBrush(RGB(250, 160, 200));
    FillRect(dc, &all, pink);
    DeleteObject(pink);
    ReleaseDC(hwnd, dc);
    return 0;
  });
  tool = Make(WS_POPUP | WS_THICKFRAME, WS_EX_TOOLWINDOW);
  WindowImage own = RenderWholeWindow(tool);
  EXPECT_EQ(own.Count(RECT{0, 0, 320, 4}, RGB(250, 160, 200)), 320 * 4);
  EXPECT_EQ(own.At(100, 100), RGB(255, 255, 255));  // the client area is the window's own
  DestroyMenu(menu);
}

}  // namespace

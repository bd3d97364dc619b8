// Without a window manager the layer maximises, minimises and restores top-level windows itself,
// from the caption's buttons as from ShowWindow: the window fills the screen's available area,
// or becomes a caption bar at the bottom of the screen, and comes back to its normal rectangle.
// With a manager, the manager does it and the layer leaves the window's rectangle alone.
#include "platform/ui/own_placement.h"

#include <gtest/gtest.h>

#include "platform/ui/non_client_area.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class OwnPlacementTest : public testing::Test {
 protected:
  void SetUp() override { SetWindowManagerPresentForTesting(false); }
  void TearDown() override {
    ResetTestWindows();
    SetWindowManagerPresentForTesting(std::nullopt);
  }
};

RECT WindowRectOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

// Qt's offscreen screen has no panels: its available area is all of it.
RECT AvailableArea() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

NonClientLayout LayoutOf(HWND hwnd) {
  RECT r = WindowRectOf(hwnd);
  auto style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  return DefaultNonClientLayout(style, DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE)), GetMenu(hwnd) != 0,
                                r.right - r.left, r.bottom - r.top);
}

// The middle of a part of the non-client area, in the window's client coordinates (which the
// input helpers take).
POINT ClientPointOf(HWND hwnd, const RECT& part) {
  RECT r = WindowRectOf(hwnd);
  POINT p{r.left + (part.left + part.right) / 2, r.top + (part.top + part.bottom) / 2};
  ScreenToClient(hwnd, &p);
  return p;
}

void ClickPart(HWND hwnd, const RECT& part) {
  POINT p = ClientPointOf(hwnd, part);
  ClickAsUser(hwnd, p.x, p.y);
  PumpMessages();
}

// The last WM_SIZE: its kind and client size.
struct SizeReport {
  WPARAM kind = WPARAM(-1);
  int width = -1, height = -1;
};
SizeReport LastSize(HWND hwnd) {
  SizeReport report;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.hwnd == hwnd && m.message == WM_SIZE) report = {m.wParam, LOWORD(m.lParam), HIWORD(m.lParam)};
  }
  return report;
}

WINDOWPLACEMENT PlacementOf(HWND hwnd) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  EXPECT_TRUE(GetWindowPlacement(hwnd, &placement));
  return placement;
}

HWND MakeFrame(int x = 60, int y = 50) {
  HWND hwnd = MakeTopLevel(300, 200);
  MoveWindow(hwnd, x, y, 320, 240, TRUE);
  MessageLog().clear();
  return hwnd;
}

TEST_F(OwnPlacementTest, MaximisingFillsTheAvailableAreaAndRestoringGivesTheNormalRectangleBack) {
  // The three ways a person or a program maximises: the caption's button, a double click on
  // the caption, and ShowWindow.
  enum class Way { kButton, kDoubleClick, kShowWindow };
  for (Way way : {Way::kButton, Way::kDoubleClick, Way::kShowWindow}) {
    SCOPED_TRACE(int(way));
    HWND frame = MakeFrame();
    RECT normal = WindowRectOf(frame);
    auto act = [&] {
      if (way == Way::kButton) {
        ClickPart(frame, LayoutOf(frame).maximizeButton);
      } else if (way == Way::kDoubleClick) {
        POINT p = ClientPointOf(frame, LayoutOf(frame).caption);
        DoubleClickAsUser(frame, p.x, p.y);
        PumpMessages();
      } else {
        ShowWindow(frame, IsZoomed(frame) ? SW_RESTORE : SW_SHOWMAXIMIZED);
      }
    };
    act();
    ASSERT_TRUE(IsZoomed(frame));
    RECT maximised = WindowRectOf(frame), area = AvailableArea();
    EXPECT_TRUE(EqualRect(&maximised, &area));
    RECT client;
    GetClientRect(frame, &client);
    SizeReport size = LastSize(frame);
    EXPECT_EQ(size.kind, WPARAM(SIZE_MAXIMIZED));
    EXPECT_EQ(size.width, client.right);
    EXPECT_EQ(size.height, client.bottom);
    EXPECT_TRUE(GetWindowLongA(frame, GWL_STYLE) & WS_MAXIMIZE);
    WINDOWPLACEMENT placement = PlacementOf(frame);
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &normal));
    if (way != Way::kShowWindow) SnapshotWindow(frame, "own_placement_maximised");

    act();
    EXPECT_FALSE(IsZoomed(frame));
    RECT restored = WindowRectOf(frame);
    EXPECT_TRUE(EqualRect(&restored, &normal));
    EXPECT_EQ(LastSize(frame).kind, WPARAM(SIZE_RESTORED));
    EXPECT_FALSE(GetWindowLongA(frame, GWL_STYLE) & WS_MAXIMIZE);
    ResetTestWindows();
  }
}

TEST_F(OwnPlacementTest, MinimisingLeavesACaptionBarAtTheBottomThatItsButtonRestores) {
  HWND frame = MakeFrame();
  RECT normal = WindowRectOf(frame);
  ClickPart(frame, LayoutOf(frame).minimizeButton);
  ASSERT_TRUE(IsIconic(frame));
  RECT bar = WindowRectOf(frame), area = AvailableArea();
  RECT expected{area.left, area.bottom - GetSystemMetrics(SM_CYMINIMIZED), area.left + GetSystemMetrics(SM_CXMINIMIZED),
                area.bottom};
  EXPECT_TRUE(EqualRect(&bar, &expected));
  // No client area is left, and the window is told so.
  RECT client;
  GetClientRect(frame, &client);
  EXPECT_TRUE(IsRectEmpty(&client));
  SizeReport size = LastSize(frame);
  EXPECT_EQ(size.kind, WPARAM(SIZE_MINIMIZED));
  EXPECT_EQ(size.width, 0);
  EXPECT_EQ(size.height, 0);
  EXPECT_EQ(PlacementOf(frame).showCmd, UINT(SW_SHOWMINIMIZED));
  // The bar is caption everywhere but on its buttons: it moves, and nothing sizes it.
  NonClientLayout layout = LayoutOf(frame);
  EXPECT_TRUE(IsRectEmpty(&layout.menuBar));
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(bar.left + 1, bar.top + 1)), HTCAPTION);
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(bar.right - 1, bar.bottom - 1)), HTCAPTION);
  POINT minimize{bar.left + (layout.minimizeButton.left + layout.minimizeButton.right) / 2,
                 bar.top + (layout.minimizeButton.top + layout.minimizeButton.bottom) / 2};
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(minimize.x, minimize.y)), HTMINBUTTON);
  WindowImage shown = RenderWholeWindow(frame);
  EXPECT_EQ(shown.width, GetSystemMetrics(SM_CXMINIMIZED));
  EXPECT_EQ(shown.height, GetSystemMetrics(SM_CYMINIMIZED));
  EXPECT_GT(shown.Count(layout.caption, GetSysColor(COLOR_ACTIVECAPTION)), 0);
  SnapshotWindow(frame, "own_placement_minimised");

  // Its minimise button has become the restore button.
  ClickPart(frame, layout.minimizeButton);
  EXPECT_FALSE(IsIconic(frame));
  RECT restored = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&restored, &normal));
  GetClientRect(frame, &client);
  EXPECT_FALSE(IsRectEmpty(&client));
  EXPECT_EQ(LastSize(frame).kind, WPARAM(SIZE_RESTORED));

  // A double click on the bar restores too.
  ShowWindow(frame, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(frame));
  POINT caption = ClientPointOf(frame, LayoutOf(frame).caption);
  DoubleClickAsUser(frame, caption.x, caption.y);
  PumpMessages();
  EXPECT_FALSE(IsIconic(frame));
  restored = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&restored, &normal));
}

TEST_F(OwnPlacementTest, MinimisedWindowsLineUpFromTheLeftAndAFreedPlaceIsTakenAgain) {
  HWND first = MakeFrame(20, 20), second = MakeFrame(80, 80), third = MakeFrame(140, 140);
  int width = GetSystemMetrics(SM_CXMINIMIZED);
  RECT area = AvailableArea();
  for (HWND hwnd : {first, second, third}) ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_EQ(WindowRectOf(first).left, area.left);
  EXPECT_EQ(WindowRectOf(second).left, area.left + width);
  EXPECT_EQ(WindowRectOf(third).left, area.left + 2 * width);
  ShowWindow(second, SW_RESTORE);
  ShowWindow(second, SW_MINIMIZE);
  EXPECT_EQ(WindowRectOf(second).left, area.left + width);
  ShowWindow(first, SW_RESTORE);
  ShowWindow(second, SW_RESTORE);
  ShowWindow(third, SW_RESTORE);
  ShowWindow(third, SW_MINIMIZE);
  EXPECT_EQ(WindowRectOf(third).left, area.left);
}

TEST_F(OwnPlacementTest, AMaximisedWindowMinimisedComesBackMaximisedUnlessShownNormal) {
  HWND frame = MakeFrame();
  RECT normal = WindowRectOf(frame), area = AvailableArea();
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  ShowWindow(frame, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(frame));
  EXPECT_FALSE(IsZoomed(frame));
  WINDOWPLACEMENT placement = PlacementOf(frame);
  EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &normal));
  ShowWindow(frame, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(frame));
  RECT r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &area));
  ShowWindow(frame, SW_MINIMIZE);
  ShowWindow(frame, SW_SHOWNORMAL);
  EXPECT_FALSE(IsZoomed(frame));
  EXPECT_FALSE(IsIconic(frame));
  r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &normal));
}

TEST_F(OwnPlacementTest, TheSizeLimitsHoldInTheNormalStateOnly) {
  HWND frame = MakeFrame();
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != frame || message != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = POINT{300, 220};
    info->ptMaxTrackSize = POINT{400, 300};
    return 0;
  });
  ShowWindow(frame, SW_MINIMIZE);
  RECT r = WindowRectOf(frame);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINIMIZED));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINIMIZED));
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  r = WindowRectOf(frame);
  RECT area = AvailableArea();
  EXPECT_TRUE(EqualRect(&r, &area));
  ShowWindow(frame, SW_RESTORE);
  MoveWindow(frame, 10, 10, 100, 100, TRUE);
  r = WindowRectOf(frame);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 220);
}

TEST_F(OwnPlacementTest, APlacementSetWhileMaximisedIsWhereTheRestoreGoes) {
  HWND frame = MakeFrame();
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  WINDOWPLACEMENT placement = PlacementOf(frame);
  placement.rcNormalPosition = RECT{30, 40, 430, 340};
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_TRUE(IsZoomed(frame));
  ShowWindow(frame, SW_RESTORE);
  RECT r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &placement.rcNormalPosition));
}

TEST_F(OwnPlacementTest, AMaximisedWindowsFrameSizesNothing) {
  HWND frame = MakeFrame();
  RECT r = WindowRectOf(frame);
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(r.right - 1, r.bottom - 1)), HTBOTTOMRIGHT);
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  r = WindowRectOf(frame);
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(r.right - 1, r.bottom - 1)), HTBORDER);
}

TEST_F(OwnPlacementTest, WithAWindowManagerTheManagerPlacesTheWindow) {
  SetWindowManagerPresentForTesting(true);
  HWND frame = MakeFrame();
  RECT normal = WindowRectOf(frame);
  // Qt's offscreen platform stands in for the manager: it leaves a minimised window where it
  // was, where the layer would have made a caption bar of it.
  ShowWindow(frame, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(frame));
  RECT r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &normal));
  EXPECT_FALSE(GetWindowLongA(frame, GWL_STYLE) & WS_MINIMIZE);
  ShowWindow(frame, SW_RESTORE);
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_FALSE(GetWindowLongA(frame, GWL_STYLE) & WS_MAXIMIZE);
  ShowWindow(frame, SW_RESTORE);
  r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &normal));
}

}  // namespace

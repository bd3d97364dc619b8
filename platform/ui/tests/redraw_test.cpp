// WM_SETREDRAW holds the painting of a window and its children until it is switched on again.
#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

class RedrawTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

// Counts the paints of one window since the log was last cleared.
int PaintsOf(HWND hwnd) {
  int n = 0;
  for (const LoggedMessage& m : Logged(WM_PAINT)) n += m.hwnd == hwnd ? 1 : 0;
  return n;
}

TEST_F(RedrawTest, SwitchedOffTheWindowsKeepWhatTheyShowUntilSwitchedOnAndRedrawn) {
  // The handler captures this by reference and paints with its value at that moment, so a pixel's
  // colour tells whether it dates from before or after the change.
  COLORREF ink = RGB(200, 0, 0);
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HBRUSH brush = CreateSolidBrush(ink);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  });
  HWND top = MakeTopLevel(200, 100);
  // The child covers x 100 to 199 of its parent, so x 50 probes the parent and x 150 the child.
  HWND child = MakeChild(top, 1, 100, 0, 100, 100);
  EXPECT_EQ(RenderWindow(top).At(50, 50), RGB(200, 0, 0));
  // Drops the first paints, so the counts below start at zero.
  MessageLog().clear();

  // Sent to the parent alone; the child must be held through it.
  SendMessageA(top, WM_SETREDRAW, FALSE, 0);
  ink = RGB(0, 0, 200);
  InvalidateRect(top, nullptr, TRUE);
  InvalidateRect(child, nullptr, TRUE);
  // Without the hold these would paint the invalidated windows at once.
  UpdateWindow(top);
  UpdateWindow(child);
  WindowImage held = RenderWindow(top);
  EXPECT_EQ(PaintsOf(top), 0);
  EXPECT_EQ(PaintsOf(child), 0);
  EXPECT_EQ(held.At(50, 50), RGB(200, 0, 0));
  EXPECT_EQ(held.At(150, 50), RGB(200, 0, 0));

  SendMessageA(top, WM_SETREDRAW, TRUE, 0);
  // Switching on is followed by an explicit redraw: RDW_ALLCHILDREN takes in the child and
  // RDW_UPDATENOW paints before the call returns.
  RedrawWindow(top, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  WindowImage redrawn = RenderWindow(top);
  EXPECT_GE(PaintsOf(top), 1);
  EXPECT_GE(PaintsOf(child), 1);
  EXPECT_EQ(redrawn.At(50, 50), RGB(0, 0, 200));
  EXPECT_EQ(redrawn.At(150, 50), RGB(0, 0, 200));
}

}  // namespace

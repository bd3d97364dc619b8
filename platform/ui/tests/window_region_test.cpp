// A window region limits what of the window is shown and what takes the mouse; round-rectangle
// regions have the corners Win32 gives them.
#include "platform/ui/window_region.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class WindowRegionTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(WindowRegionTest, RoundRectangleRegionsCutTheirCorners) {
  HRGN round = CreateRoundRectRgn(10, 20, 110, 80, 24, 24);
  RECT box;
  EXPECT_EQ(GetRgnBox(round, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.right, 110);
  EXPECT_EQ(box.bottom, 80);
  struct Point {
    int x, y;
    BOOL inside;
  };
  const Point points[] = {
      {10, 20, FALSE},  {109, 20, FALSE}, {10, 79, FALSE}, {109, 79, FALSE},  // the corners
      {60, 20, TRUE},   {10, 50, TRUE},   {109, 50, TRUE}, {60, 79, TRUE},    // the sides
      {15, 25, TRUE},   {60, 80, FALSE},  {110, 50, FALSE},                   // right and bottom are outside
  };
  for (const Point& p : points) EXPECT_EQ(PtInRegion(round, p.x, p.y), p.inside) << p.x << "," << p.y;
  DeleteObject(round);

  // Corners larger than the rectangle make an ellipse; none makes the plain rectangle.
  HRGN ellipse = CreateRoundRectRgn(0, 0, 40, 20, 100, 100);
  HRGN expected = CreateEllipticRgn(0, 0, 40, 20);
  EXPECT_TRUE(EqualRgn(ellipse, expected));
  HRGN square = CreateRoundRectRgn(0, 0, 40, 20, 0, 0);
  EXPECT_EQ(GetRgnBox(square, &box), SIMPLEREGION);
  for (HRGN r : {ellipse, expected, square}) DeleteObject(r);
}

TEST_F(WindowRegionTest, OutsideItsRegionAWindowIsNeitherShownNorHit) {
  HWND top = MakeTopLevel(240, 160);
  RECT window;
  GetWindowRect(top, &window);
  int width = window.right - window.left;
  int height = window.bottom - window.top;
  HRGN none = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(top, none), ERROR);

  ASSERT_NE(SetWindowRgn(top, CreateRoundRectRgn(4, 4, width - 4, height - 4, 23, 23), TRUE), 0);
  EXPECT_EQ(GetWindowRgn(top, none), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(none, width / 2, 4));
  EXPECT_FALSE(PtInRegion(none, 4, 4));

  // The hit test and the point search skip the cut corner and find the window inside.
  POINT corner{window.left + 5, window.top + 5};
  POINT inside{window.left + width / 2, window.top + height / 2};
  EXPECT_EQ(SendMessageA(top, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTNOWHERE);
  EXPECT_EQ(SendMessageA(top, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
  EXPECT_EQ(WindowFromPoint(corner), HWND(0));
  EXPECT_EQ(WindowFromPoint(inside), top);

  // A click in the cut-away part of the client area reaches nobody; one inside arrives.
  HDC dc = GetDC(top);
  RECT client;
  GetClientRect(top, &client);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  MessageLog().clear();
  // The region's own bottom-right corner, in client coordinates: cut away.
  POINT cut{window.left + width - 5 - origin.x, window.top + height - 5 - origin.y};
  ClickAsUser(top, cut.x, cut.y);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(Logged(WM_NCLBUTTONDOWN).empty());
  ClickAsUser(top, client.right / 2, client.bottom / 2);
  PumpMessages();
  EXPECT_EQ(Logged(WM_LBUTTONDOWN).size(), 1u);

  // Painting covers the whole client area; the picture shows only what lies in the region.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &client, red);
  DeleteObject(red);
  ReleaseDC(top, dc);
  WindowImage whole = RenderWholeWindow(top);
  ASSERT_EQ(whole.width, width);
  EXPECT_EQ(whole.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(whole.At(width - 1, height - 1), RGB(0, 0, 0));
  EXPECT_EQ(whole.At(width / 2, height - 5), RGB(255, 0, 0));
  WindowImage inner = SnapshotWindow(top, "window_region_round");
  EXPECT_EQ(inner.At(cut.x, cut.y), RGB(0, 0, 0));
  EXPECT_EQ(inner.At(client.right / 2, client.bottom / 2), RGB(255, 0, 0));

  // Without a region the window is whole again.
  ASSERT_NE(SetWindowRgn(top, 0, TRUE), 0);
  EXPECT_EQ(GetWindowRgn(top, none), ERROR);
  EXPECT_EQ(WindowFromPoint(corner), top);
  DeleteObject(none);
}

TEST_F(WindowRegionTest, BadHandlesAreRefused) {
  HRGN region = CreateRectRgn(0, 0, 10, 10);
  EXPECT_EQ(SetWindowRgn(HWND(12345), region, FALSE), 0);
  HWND top = MakeTopLevel();
  EXPECT_EQ(SetWindowRgn(top, HRGN(54321), FALSE), 0);
  EXPECT_EQ(GetWindowRgn(top, HRGN(54321)), ERROR);
  DeleteObject(region);
}

}  // namespace

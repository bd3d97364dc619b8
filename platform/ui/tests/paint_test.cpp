#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PaintTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

// Paints the whole client area with one colour on WM_PAINT and keeps each rcPaint.
std::vector<RECT> PaintWith(COLORREF color, HWND only) {
  static std::vector<RECT> areas;
  areas.clear();
  SetMessageHandler([color, only](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT || (only != 0 && hwnd != only)) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    areas.push_back(ps.rcPaint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  });
  return {};
}

TEST_F(PaintTest, WmPaintDrawsTheWindowAfterTheBackgroundIsErased) {
  PaintWith(kRed, 0);
  HWND hwnd = MakeTopLevel(120, 80);
  WindowImage image = RenderWindow(hwnd);
  ASSERT_EQ(image.width, 120);
  ASSERT_EQ(image.height, 80);
  EXPECT_EQ(image.Count(RECT{0, 0, 120, 80}, kRed), 120 * 80);
  std::vector<LoggedMessage> erase = Logged(WM_ERASEBKGND);
  std::vector<LoggedMessage> paint = Logged(WM_PAINT);
  ASSERT_FALSE(erase.empty());
  ASSERT_FALSE(paint.empty());
}

TEST_F(PaintTest, AnInvalidatedRectangleIsAllThatIsRepainted) {
  HWND hwnd = MakeTopLevel(120, 80);
  PaintWith(kRed, 0);
  RenderWindow(hwnd);
  PaintWith(kBlue, 0);
  RECT part{10, 20, 30, 40};
  InvalidateRect(hwnd, &part, FALSE);
  RECT pending;
  EXPECT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  EXPECT_TRUE(EqualRect(&pending, &part));
  UpdateWindow(hwnd);
  WindowImage image = RenderWindow(hwnd);
  EXPECT_EQ(image.Count(part, kBlue), 20 * 20);  // drawn only inside the invalid part
  EXPECT_EQ(image.Count(RECT{0, 0, 120, 80}, kBlue), 20 * 20);
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));
}

// A rectangle reaching past the client area is invalid only where it covers the client area.
TEST_F(PaintTest, AnInvalidatedRectangleIsClippedToTheClientArea) {
  HWND hwnd = MakeTopLevel(120, 80);
  RenderWindow(hwnd);
  RECT beyond{100, -10, 300, 30};
  ASSERT_TRUE(InvalidateRect(hwnd, &beyond, FALSE));
  RECT pending;
  ASSERT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  RECT clipped{100, 0, 120, 30};
  EXPECT_TRUE(EqualRect(&pending, &clipped));
  // Wholly outside: nothing to repaint.
  UpdateWindow(hwnd);
  RECT outside{130, 0, 200, 40};
  InvalidateRect(hwnd, &outside, FALSE);
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));
}

// Painting outside WM_PAINT takes the invalid part and validates it: afterwards nothing is left
// to repaint and no WM_PAINT follows.
TEST_F(PaintTest, BeginAndEndPaintOutsideWmPaintLeaveNothingToRepaint) {
  HWND hwnd = MakeTopLevel(120, 80);
  RenderWindow(hwnd);
  RECT part{10, 20, 30, 40};
  InvalidateRect(hwnd, &part, FALSE);
  MessageLog().clear();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  ASSERT_NE(dc, 0u);
  EXPECT_TRUE(EqualRect(&ps.rcPaint, &part));
  RECT pending;
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));
  HBRUSH brush = CreateSolidBrush(kBlue);
  FillRect(dc, &part, brush);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));
  UpdateWindow(hwnd);
  PumpMessages();
  EXPECT_EQ(Logged(WM_PAINT).size(), 0u);
  WindowImage image = RenderWindow(hwnd);
  EXPECT_EQ(image.Count(RECT{0, 0, 120, 80}, kBlue), 20 * 20);
  // A later WM_PAINT sees only what is invalidated after it.
  std::vector<RECT> areas;
  SetMessageHandler([&areas](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    BeginPaint(w, &paint);
    areas.push_back(paint.rcPaint);
    EndPaint(w, &paint);
    return 0;
  });
  RECT next{50, 50, 60, 60};
  InvalidateRect(hwnd, &next, FALSE);
  UpdateWindow(hwnd);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_TRUE(EqualRect(&areas[0], &next));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  HWND hwnd = MakeTopLevel(50, 50);
  RenderWindow(hwnd);
  MessageLog().clear();
  InvalidateRect(hwnd, nullptr, TRUE);
  EXPECT_EQ(Logged(WM_PAINT).size(), 0u);
  UpdateWindow(hwnd);
  EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
  EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 1u);
}

TEST_F(PaintTest, DrawingThroughGetDcShowsWithoutWmPaint) {
  HWND hwnd = MakeTopLevel(60, 40);
  RenderWindow(hwnd);
  MessageLog().clear();
  HDC dc = GetDC(hwnd);
  HBRUSH brush = CreateSolidBrush(kBlue);
  RECT r{5, 5, 15, 15};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
  WindowImage image = RenderWindow(hwnd);
  EXPECT_EQ(Logged(WM_PAINT).size(), 0u);
  EXPECT_EQ(image.Count(r, kBlue), 100);
  EXPECT_EQ(image.At(20, 20), kWhite);
}

TEST_F(PaintTest, ChildrenAreRenderedOverTheirParent) {
  HWND top = MakeTopLevel(100, 100);
  HWND child = MakeChild(top, 1, 10, 10, 30, 20);
  HWND hidden = MakeChild(top, 2, 50, 50, 30, 20, 0);
  PaintWith(kBlue, child);
  InvalidateRect(child, nullptr, TRUE);
  InvalidateRect(hidden, nullptr, TRUE);
  WindowImage image = SnapshotWindow(top, "children_over_parent");
  EXPECT_EQ(image.Count(RECT{10, 10, 40, 30}, kBlue), 30 * 20);
  EXPECT_EQ(image.At(9, 9), kWhite);
  EXPECT_EQ(image.At(60, 60), kWhite);  // hidden children are not drawn
}

TEST_F(PaintTest, SnapshotsAreSavedAsPngWhenAFolderIsNamed) {
  ScratchFolder scratch;
  setenv("VRN_SNAPSHOT_DIR", scratch.Path("shots").c_str(), 1);
  HWND hwnd = MakeTopLevel(20, 10);
  SnapshotWindow(hwnd, "small");
  unsetenv("VRN_SNAPSHOT_DIR");
  std::ifstream file(scratch.Path("shots/small.png"), std::ios::binary);
  ASSERT_TRUE(file.good());
  char signature[4] = {};
  file.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(PaintTest, ScrollWindowMovesTheImageAndInvalidatesTheUncoveredPart) {
  HWND hwnd = MakeTopLevel(40, 40);
  PaintWith(kWhite, 0);
  RenderWindow(hwnd);
  SetMessageHandler(nullptr);
  HDC dc = GetDC(hwnd);
  HBRUSH brush = CreateSolidBrush(kRed);
  RECT r{0, 0, 10, 10};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
  ScrollWindow(hwnd, 5, 0, nullptr, nullptr);
  RECT pending;
  ASSERT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  EXPECT_EQ(pending.left, 0);
  EXPECT_EQ(pending.right, 5);
  PaintWith(kWhite, 0);
  WindowImage image = RenderWindow(hwnd);
  EXPECT_EQ(image.Count(RECT{5, 0, 15, 10}, kRed), 100);
  EXPECT_EQ(image.At(2, 2), kWhite);
}

}  // namespace

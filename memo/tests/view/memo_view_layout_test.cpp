// The memo window's layout as numbers: split shares kept in single precision, the clamps of the
// split lines, the panes' rectangles, the splitter limits, and the link-type strip fitted,
// placed and scrolled.
#include "memo/view/memo_view_layout.h"

#include <gtest/gtest.h>

namespace {

MemoLayoutInput Input(int cx, int cy) {
  MemoLayoutInput in;
  in.cx = cx;
  in.cy = cy;
  in.icon = 32;
  in.linkText = SIZE{60, 14};  // buttons 62 x 16, scroll arrows 12 wide
  in.splitX = SplitFractionOf(30);
  in.splitY = SplitFractionOf(70);
  return in;
}

int Shown(const MemoStrip& s) {
  int n = 0;
  for (const RECT& r : s.buttons) n += r.left != -1 ? 1 : 0;
  return n;
}

TEST(MemoSplitShare, PercentsKeepTheSinglePrecisionHundredth) {
  EXPECT_EQ(SplitFractionOf(30), 0.29999998f);
  EXPECT_NE(SplitFractionOf(30), 0.3f);
  EXPECT_EQ(SplitFractionOf(50), 0.5f);
  EXPECT_EQ(LayOutMemoView(Input(1000, 600)).treeWidth, 299);
  MemoLayoutInput half = Input(1000, 600);
  half.splitX = SplitFractionOf(50);
  EXPECT_EQ(LayOutMemoView(half).treeWidth, 500);
  // Stored again as a percent, truncated.
  EXPECT_EQ(SplitPercentOf(0.29999998f), 29);
  EXPECT_EQ(SplitPercentOf(0.5f), 50);
  EXPECT_EQ(SplitPercentOf(0.4567f), 45);
}

TEST(MemoViewLayout, ThePanesHangOnTheSplitLines) {
  MemoLayout l = LayOutMemoView(Input(1000, 600));
  ASSERT_EQ(l.treeWidth, 299);
  ASSERT_EQ(l.editBottom, 419);  // 600 x 0.7f in wider precision
  const int linkH = 16;
  EXPECT_EQ(l.tree.left, 2);
  EXPECT_EQ(l.tree.top, 37);
  EXPECT_EQ(l.tree.right, 297);
  EXPECT_EQ(l.tree.bottom, 600 - linkH - 10);
  EXPECT_EQ(l.edit.left, 300);
  EXPECT_EQ(l.edit.top, 37 + 19);  // under the ruler
  EXPECT_EQ(l.edit.right, 998);
  EXPECT_EQ(l.edit.bottom, 419);
  EXPECT_EQ(l.picture.top, 37);
  EXPECT_EQ(l.linkPane.left, 300);
  EXPECT_EQ(l.linkPane.top, 422);
  EXPECT_EQ(l.linkPane.bottom, 600 - 26);
  EXPECT_EQ(l.vSplitter.left, 297);
  EXPECT_EQ(l.vSplitter.right, 300);
  EXPECT_EQ(l.hSplitter.left, 298);
  EXPECT_EQ(l.hSplitter.top, 419);
  EXPECT_EQ(l.hSplitter.bottom, 422);
  EXPECT_EQ(l.formatBar.left, 301);
  EXPECT_EQ(l.formatBar.top, 14);
  EXPECT_EQ(l.formatBar.right, 524);
  EXPECT_EQ(l.ruler.left, 301);
  EXPECT_EQ(l.ruler.top, 36);
  EXPECT_EQ(l.ruler.bottom, 56);
  EXPECT_EQ(l.titleText.left, 306);
  EXPECT_EQ(l.titleText.right, 542);
  EXPECT_EQ(l.titleText.bottom, 15);
  EXPECT_EQ(l.logo.right, 297);
  EXPECT_EQ(l.logo.bottom, 33);
  // The title arrows stand 31 from the right edge, 13 wide, at (32 + 3) / 2 - 4 = 13.
  EXPECT_EQ(l.prevButton.left, 969);
  EXPECT_EQ(l.prevButton.right, 982);
  EXPECT_EQ(l.prevButton.top, 13);
  EXPECT_EQ(l.prevButton.bottom, 32);
  EXPECT_EQ(l.nextButton.left, 983);
  EXPECT_EQ(l.nextButton.right, 996);
  // The splitters' limits, as offsets from the split lines.
  EXPECT_EQ(l.limits.left, 1 - 299);
  EXPECT_EQ(l.limits.right, 1000 - 299);
  EXPECT_EQ(l.limits.top, 32 + 7 - 419);
  EXPECT_EQ(l.limits.bottom, 600 - linkH - 419 - 11);
}

TEST(MemoViewLayout, SplitLinesAreClampedToTheClientArea) {
  struct Case {
    const char* what;
    float splitX, splitY;
    int cx, cy;
    int treeWidth, editBottom;
  } cases[] = {
      {"a share past the right edge", 1.5f, 0.5f, 800, 600, 798, 300},
      {"a negative share", -0.2f, 0.5f, 800, 600, 0, 300},
      {"the editor down to the strip", 0.3f, 1.0f, 800, 600, 240, 600 - 16 - 15},
      {"the editor up to the title band", 0.3f, 0.01f, 800, 600, 240, 32 + 6},
  };
  for (const Case& c : cases) {
    MemoLayoutInput in = Input(c.cx, c.cy);
    in.splitX = c.splitX;
    in.splitY = c.splitY;
    MemoLayout l = LayOutMemoView(in);
    EXPECT_EQ(l.treeWidth, c.treeWidth) << c.what;
    EXPECT_EQ(l.editBottom, c.editBottom) << c.what;
  }
}

TEST(MemoViewLayout, CompactModeGivesTheTreeTheWholeWindow) {
  MemoLayoutInput in = Input(500, 600);
  in.compact = true;
  MemoLayout l = LayOutMemoView(in);
  EXPECT_EQ(l.treeWidth, 500);
  EXPECT_EQ(l.tree.right, 498);
  // No room beside the tree: the link pane and the strip's buttons are gone.
  EXPECT_EQ(l.linkPane.left, -1);
  EXPECT_EQ(Shown(l.strip), 0);
}

TEST(MemoViewLayout, TheRulerGoesWhenTheEditorIsTooLowForIt) {
  MemoLayoutInput in = Input(800, 600);
  in.splitY = 0.01f;  // the editor's bottom at 38, above the ruler's bottom
  MemoLayout l = LayOutMemoView(in);
  EXPECT_EQ(l.ruler.left, -1);
  EXPECT_EQ(l.linkPane.top, 41);
}

TEST(MemoViewLayout, NarrowWindowsLoseTheTitleArrows) {
  struct Case {
    int cx;
    int prev, next;  // lefts, -1 hidden
  } cases[] = {
      {520, 489, 503},  // 520 - (260 + 225) >= 31: 31 from the right edge
      {510, 482, 496},  // less than 31 left: right of the format bar
      {500, 477, -1},   // the next button would pass the edge
      {400, -1, -1},
  };
  for (const Case& c : cases) {
    MemoLayoutInput in = Input(c.cx, 600);
    in.splitX = 0.5f;
    MemoLayout l = LayOutMemoView(in);
    EXPECT_EQ(l.prevButton.left, c.prev) << c.cx;
    EXPECT_EQ(l.nextButton.left, c.next) << c.cx;
  }
}

TEST(MemoLinkStrip, FittedToTheRoomBesideTheTree) {
  struct Case {
    const char* what;
    int space;
    bool schedule, address;
    int shown, arrows, width;
  } cases[] = {
      {"all five and wider", 400, true, true, 5, 0, 77},
      {"four with arrows", 300, true, true, 4, 2, 65},
      {"two with arrows, the margin shrunk twice", 200, true, true, 2, 2, 82},
      {"no room at all", 40, true, true, 0, 0, 62},
      {"no address book: four", 400, true, false, 4, 0, 97},
      {"no schedule: three", 400, false, true, 3, 0, 129},
  };
  for (const Case& c : cases) {
    MemoStrip s;
    s.buttonWidth = 62;
    s.buttonHeight = 16;
    s.arrowWidth = 12;
    s.available = {c.schedule, c.schedule, c.address, true, true};
    s.on = s.available;
    FitStrip(c.space, &s);
    EXPECT_EQ(s.shown, c.shown) << c.what;
    EXPECT_EQ(s.scrollArrows, c.arrows) << c.what;
    EXPECT_EQ(s.buttonWidth, c.width) << c.what;
  }
}

TEST(MemoLinkStrip, PlacedAfterTheLeftArrowAndScrolledOneButtonAtATime) {
  MemoLayoutInput in = Input(600, 500);
  in.splitX = 0.5f;  // 300 beside the tree: four buttons of 65 with arrows
  MemoLayout l = LayOutMemoView(in);
  MemoStrip& s = l.strip;
  ASSERT_EQ(s.shown, 4);
  ASSERT_EQ(s.scrollArrows, 2);
  EXPECT_EQ(s.left.left, 306);
  EXPECT_EQ(s.left.right, 318);
  EXPECT_EQ(s.left.top, 500 - 16 - 7);
  EXPECT_EQ(s.left.bottom - s.left.top, 18);
  EXPECT_EQ(s.buttons[0].left, 300 + 12 + 7);
  EXPECT_EQ(s.buttons[1].left, 319 + 66);
  EXPECT_EQ(s.buttons[4].left, -1);  // the document button waits beyond the window
  EXPECT_EQ(s.right.left, 319 + 4 * 66);

  EXPECT_FALSE(ScrollStripLeft(&s)) << "at the first button";
  ASSERT_TRUE(ScrollStripRight(&s));
  PlaceStrip(l.treeWidth, 500, &s);
  EXPECT_EQ(s.buttons[0].left, -1);
  EXPECT_EQ(s.buttons[1].left, 319);
  EXPECT_EQ(s.buttons[4].left, 319 + 3 * 66);
  EXPECT_FALSE(ScrollStripRight(&s)) << "at the last button";
  ASSERT_TRUE(ScrollStripLeft(&s));
  PlaceStrip(l.treeWidth, 500, &s);
  EXPECT_EQ(s.buttons[0].left, 319);
  EXPECT_EQ(s.buttons[4].left, -1);
}

}  // namespace

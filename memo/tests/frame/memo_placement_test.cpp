// The memo window's place in the host's client area: margins and their reset, the split shares
// with the single-precision hundredth (50 % of 1000 is 499), and which functions show it.
#include "memo/frame/memo_placement.h"

#include <gtest/gtest.h>

namespace {

// Left and top are taken as they are, right and bottom count from the far edge: 1200 - 108 = 1092
// and 800 - 34 = 766. The last row has 110 on all sides, the largest margin accepted.
TEST(MemoArea, MarginsInRangeCutTheClientArea) {
  struct Case {
    int32_t margins[4];
    RECT area;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 1200, 800}},          // the whole client area
      {{17, 47, 108, 34}, {17, 47, 1092, 766}},
      {{110, 110, 110, 110}, {110, 110, 1090, 690}},
  };
  for (Case& c : cases) {
    // A copy is passed because the function may rewrite the margins in place; the table row stays
    // as the value to compare with.
    int32_t margins[4] = {c.margins[0], c.margins[1], c.margins[2], c.margins[3]};
    RECT r = MemoAreaOf(margins, 1200, 800);
    EXPECT_EQ(r.left, c.area.left);
    EXPECT_EQ(r.top, c.area.top);
    EXPECT_EQ(r.right, c.area.right);
    EXPECT_EQ(r.bottom, c.area.bottom);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(margins[i], c.margins[i]) << "kept";
  }
}

TEST(MemoArea, AMarginOutOfRangeResetsAllFourAndTheBuiltInAreaServesThisTime) {
  // 111 and -1 lie just outside the range of 0 to 110. One wrong value discards the other three
  // too, although 3, 5 and 6 are in range.
  for (int32_t wrong : {111, -1, 5000}) {
    int32_t margins[4] = {3, wrong, 5, 6};
    RECT r = MemoAreaOf(margins, 1200, 800);
    EXPECT_EQ(margins[0], 17);
    EXPECT_EQ(margins[1], 47);
    EXPECT_EQ(margins[2], 108);
    EXPECT_EQ(margins[3], 34);
    // The area returned this time has its own left and top, 24 and 45, not the 17 and 47 just
    // stored. The window therefore moves slightly at the next size change.
    EXPECT_EQ(r.left, 24);
    EXPECT_EQ(r.top, 45);
    EXPECT_EQ(r.right, 1200 - 108);
    EXPECT_EQ(r.bottom, 800 - 34);
    // The next size change uses the reset margins.
    RECT next = MemoAreaOf(margins, 1200, 800);
    EXPECT_EQ(next.left, 17);
    EXPECT_EQ(next.top, 47);
  }
}

TEST(MemoSplit, TheHundredthIsAHairBelowSoHalfOfAThousandIs499) {
  struct Case {
    // 0.01 in single precision is a little under a hundredth, so 60 % of 800 comes to just below
    // 480 and is cut to 479. Rounding the product, or holding it in single precision, would give
    // 480.
    int percent, width, share;
  } cases[] = {{50, 1000, 499}, {30, 1000, 299}, {100, 1000, 999}, {0, 1000, 0}, {60, 800, 479}, {1, 100, 0}};
  for (const Case& c : cases) EXPECT_EQ(SplitShareOf(c.percent, c.width), c.share) << c.percent << "% of " << c.width;
}

TEST(MemoPlacement, TheTableOfFunctionsAndSplits) {
  // The left edge is not 0, so a result that forgets to add it fails. The share of 1000 at 50 % is
  // 499: the split memo pad is 499 - 1 = 498 wide, and beside another function it starts at 499 +
  // 1 = 500.
  const RECT area{17, 47, 1017, 547};  // 1000 wide
  struct Case {
    const char* what;
    MemoSplitState split;
    bool shown, sidePane;
    RECT rect;
  } cases[] = {
      {"memo pad alone", {4, 0, 50, 0, 0}, true, false, {17, 47, 1017, 547}},
      {"memo pad split at 50 %: 498 wide", {4, 1, 50, 0, 0}, true, true, {17, 47, 17 + 498, 547}},
      {"beside the week schedule at 50 %: from 500 on", {1, 0, 0, 4, 50}, true, true, {17 + 500, 47, 1017, 547}},
      {"beside the to-do list at 60 %", {2, 0, 0, 4, 60}, true, true, {17 + 600, 47, 1017, 547}},
      {"beside the address book at 30 %", {3, 0, 0, 4, 30}, true, true, {17 + 300, 47, 1017, 547}},
      {"the schedule with the address book beside it", {1, 0, 0, 3, 50}, false, false, {}},
      {"the initial screen", {0, 0, 0, 4, 50}, false, false, {}},
      {"a function beyond the four", {7, 0, 0, 4, 50}, false, false, {}},
  };
  for (const Case& c : cases) {
    MemoPlacement p = PlaceMemoWindow(area, c.split);
    EXPECT_EQ(p.shown, c.shown) << c.what;
    EXPECT_EQ(p.sidePane, c.sidePane) << c.what;
    // A window that is not shown has no rectangle to compare; those rows leave theirs empty.
    if (!c.shown) continue;
    EXPECT_EQ(p.rect.left, c.rect.left) << c.what;
    EXPECT_EQ(p.rect.right, c.rect.right) << c.what;
    EXPECT_EQ(p.rect.top, c.rect.top) << c.what;
    EXPECT_EQ(p.rect.bottom, c.rect.bottom) << c.what;
  }
}

TEST(MemoPlacement, OnlyTheViewCommandsArePlaced) {
  // Many of these ids sit right beside one in the list below, such as 32786 and 32787 or 32956 and
  // 32957, so a range set one too wide or too narrow fails.
  for (UINT placed : {32772u, 32777u, 32783u, 32786u, 32789u, 32794u, 32942u, 32951u, 32956u})
    EXPECT_TRUE(IsPlacedCommand(placed)) << placed;
  for (UINT passed : {32776u, 32787u, 32788u, 32780u, 32795u, 32950u, 32957u, 37003u, 0u})
    EXPECT_FALSE(IsPlacedCommand(passed)) << passed;
}

}  // namespace

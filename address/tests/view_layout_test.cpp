// The view's layout: the table beside the detail area, the table alone in a split screen or a
// narrow window, the detail-format buttons without a printer and without room.
#include "address/view/view_layout.h"

#include <gtest/gtest.h>

namespace {

ViewMetrics Metrics() {
  ViewMetrics m;
  m.icon = 32;
  m.vscroll = 16;
  m.hscroll = 16;
  m.tab = {19, 15};
  m.link = {58, 16};
  m.mark = {12, 12};
  m.editCaption = 72;
  for (int& width : m.formatCaption) width = 24;
  m.filterCaption = 56;
  return m;
}

int Width(const RECT& r) { return r.right - r.left; }

TEST(AddressViewLayout, TheTableTakesItsShareAndTheDetailAreaTheRest) {
  ViewSettings s;
  s.tablePercent = 60;
  s.detailPercent = 50;
  ViewLayout l = LayOutView(800, 500, Metrics(), s);
  EXPECT_EQ(l.splitX, 480);
  EXPECT_TRUE(l.detailArea);
  EXPECT_EQ(l.splitY, 250);
  EXPECT_EQ(l.table.left, 4);
  EXPECT_EQ(l.table.right, 480 - 16 - 2);
  EXPECT_EQ(l.table.top, 32 + 16 + 12);
  EXPECT_EQ(l.table.bottom, 500 - 16 - 16 - 12);
  EXPECT_EQ(l.detailList.left, 485);
  EXPECT_EQ(l.detailList.right, 800 - 16 - 4);
  EXPECT_EQ(l.linkPane.top, 254);
  EXPECT_EQ(l.verticalSplit.left, 480);
  EXPECT_EQ(Width(l.verticalSplit), 4);
  // The status line under the table.
  EXPECT_EQ(l.status.top, 500 - 16 - 7);
  EXPECT_EQ(l.status.right, l.table.right - 2);
  // Thirteen tabs of 480 / 14 over the table, starting half a tab in.
  EXPECT_EQ(l.tabWidth, 34);
  EXPECT_EQ(l.indexTabs[0].left, 17);
  EXPECT_EQ(l.indexTabs[12].right, 17 + 13 * 34);
}

TEST(AddressViewLayout, ASplitScreenOrANarrowWindowShowsTheTableAlone) {
  ViewSettings split;
  split.splitMode = 3;
  ViewLayout l = LayOutView(336, 519, Metrics(), split);
  EXPECT_FALSE(l.detailArea);
  EXPECT_EQ(l.splitX, 335);
  EXPECT_EQ(Width(l.verticalSplit), 0);
  EXPECT_FALSE(l.formatButtonsShown);
  EXPECT_FALSE(l.navigationShown);

  // Narrower than thirteen tabs: the table keeps that width, the detail area is gone.
  ViewSettings normal;
  normal.tablePercent = 50;
  ViewLayout narrow = LayOutView(200, 400, Metrics(), normal);
  EXPECT_FALSE(narrow.detailArea);
  EXPECT_EQ(narrow.minimumTableWidth, 19 * 13 + 2);
  EXPECT_EQ(narrow.splitX, 19 * 13 + 2);
  // 13 x 19 is below the table's 249: the tabs spread to 249 / 14 from half a tab in.
  EXPECT_EQ(narrow.tabWidth, 17);
  EXPECT_EQ(narrow.indexTabs[0].left, 8);
}

TEST(AddressViewLayout, TheFormatButtonsFollowThePrinterAndTheRoom) {
  ViewSettings s;
  s.tablePercent = 50;
  // Four buttons of 12 + 24 + 3: total 4 x 24 + 4 x 12 + 10 = 154.
  ViewLayout wide = LayOutView(800, 500, Metrics(), s);
  ASSERT_TRUE(wide.formatButtonsShown);
  EXPECT_EQ(Width(wide.formatButtons[kLabelButton]), 0);
  EXPECT_EQ(wide.formatButtons[kPictureButton].left, wide.formatButtons[kCardButton].right + 4);
  s.printing = true;
  ViewLayout printing = LayOutView(800, 500, Metrics(), s);
  EXPECT_EQ(printing.formatButtons[kLabelButton].left, printing.formatButtons[kCardButton].right + 4);
  EXPECT_EQ(printing.formatButtons[kPictureButton].left, printing.formatButtons[kLabelButton].right + 4);
  // Room for the arrows (83) but not for the buttons (154 + 85).
  for (int room : {82, 83, 238, 239}) {
    int width = 400 + 5 + room;
    ViewSettings half;
    half.tablePercent = 400 * 100 / width + 1;
    ViewLayout l = LayOutView(width, 500, Metrics(), half);
    int actualRoom = width - l.splitX - 5;
    EXPECT_EQ(l.navigationShown, actualRoom >= 83) << actualRoom;
    EXPECT_EQ(l.formatButtonsShown, actualRoom >= 239) << actualRoom;
  }
}

TEST(AddressViewLayout, ALowWindowLeavesTheLinkPaneNoHeight) {
  ViewSettings s;
  s.tablePercent = 50;
  s.detailPercent = 100;
  ViewLayout l = LayOutView(800, 120, Metrics(), s);
  ASSERT_TRUE(l.detailArea);
  EXPECT_LE(l.linkPane.bottom - l.linkPane.top, 0);
}

}  // namespace

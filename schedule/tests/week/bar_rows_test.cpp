// Period bars get the lowest row free on every day they cover, in the order they come, and a
// bar that finds none of the eight rows free on all its days is left out.
#include <gtest/gtest.h>

#include <vector>

#include "schedule/week/bar_rows.h"

namespace {

struct Bar {
  int first, last;
  int row;  // expected
};

TEST(BarRows, EachBarTakesTheLowestRowFreeOnAllItsDays) {
  // Not in start order: a bar placed later may start before one already placed.
  const std::vector<Bar> bars = {
      {3, 5, 0},   // days 3-5, row 0
      {1, 4, 1},   // free on day 1 in row 0, but row 0 is taken on days 3 and 4
      {0, 2, 0},   // row 0 free on days 0-2
      {2, 6, 2},   // rows 0 and 1 are taken on some of its days
      {6, 6, 0},   // a single day
      {-3, 0, 1},  // clipped to the run: day 0 only, row 0 taken there
      {5, 99, 1},  // clipped: days 5-6; row 0 taken on both
  };
  BarRows rows(7);
  uintptr_t handle = 1;
  for (const Bar& bar : bars) {
    SCOPED_TRACE(testing::Message() << "bar " << bar.first << ".." << bar.last);
    EXPECT_EQ(rows.Place(bar.first, bar.last, handle), bar.row);
    ++handle;
  }
  EXPECT_EQ(rows.At(4, 1), 2u);
  EXPECT_EQ(rows.At(4, 2), 4u);
  EXPECT_EQ(rows.HighestTaken(4, BarRows::kRows), 2);
  EXPECT_EQ(rows.HighestTaken(4, 2), 1);  // only the rows shown count
}

TEST(BarRows, ANinthBarOverAFullDayIsLeftOutAndReservedRowsAreSkipped) {
  BarRows rows(7);
  rows.Reserve(2, 0);  // the holiday names of day 2
  EXPECT_EQ(rows.At(2, 0), 0u);
  EXPECT_EQ(rows.HighestTaken(2, BarRows::kRows), 0);
  EXPECT_EQ(rows.Place(2, 3, 1), 1);
  for (uintptr_t bar = 2; bar <= 7; ++bar) EXPECT_EQ(rows.Place(2, 2, bar), int(bar));
  // Day 2 is full; a bar over days 1-3 finds no row free on all three.
  EXPECT_EQ(rows.Place(1, 3, 8), -1);
  EXPECT_EQ(rows.At(1, 0), 0u);
  // Day 1 alone still has room.
  EXPECT_EQ(rows.Place(1, 1, 9), 0);
}

TEST(BarRows, EmptyOrInvalidRunsPlaceNothing) {
  BarRows none(0);
  EXPECT_EQ(none.Place(0, 0, 1), -1);
  EXPECT_EQ(none.HighestTaken(0, BarRows::kRows), -1);
  BarRows rows(7);
  EXPECT_EQ(rows.Place(4, 2, 1), -1);   // ends before it starts
  EXPECT_EQ(rows.Place(7, 9, 1), -1);   // after the run
  EXPECT_EQ(rows.Place(0, 6, 0), -1);   // no bar
  EXPECT_EQ(rows.At(9, 0), 0u);
  EXPECT_EQ(rows.HighestTaken(0, 0), -1);
}

}  // namespace

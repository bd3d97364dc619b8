// The day screen's arithmetic: bars, slots and buttons for any panel size, the quarter hours a
// schedule covers with odd stored times, and the packing of blocks into three lanes.
#include "schedule/day/day_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(DayLayoutTest, BarsAndSlotsFollowThePercentages) {
  DayLayout layout = ComputeDayLayout(600, 434, 50, 25, true);
  EXPECT_EQ(layout.verticalBar.left, 299);
  EXPECT_EQ(layout.verticalBar.right, 301);
  // 25 % of the 400 pixels below the header.
  EXPECT_EQ(layout.horizontalBar.top, 100 + 33);
  EXPECT_EQ(layout.horizontalBar.bottom, 100 + 35);
  EXPECT_EQ(layout.horizontalBar.right, 299);
  EXPECT_TRUE(layout.buttonsShown);
  EXPECT_EQ(layout.slots[0].top, 34);
  EXPECT_EQ(layout.slots[0].bottom, 133);
  EXPECT_EQ(layout.slots[1].top, 135);
  EXPECT_EQ(layout.slots[1].bottom, 434);
  EXPECT_EQ(layout.slots[2].left, 301);
  EXPECT_EQ(layout.slots[2].right, 600);
}

TEST(DayLayoutTest, WithoutTheRightSlotTheBarLiesBeyondThePanel) {
  DayLayout layout = ComputeDayLayout(600, 434, 50, 25, false);
  EXPECT_EQ(layout.verticalBar.left, 600);
  EXPECT_EQ(layout.slots[0].right, 600);
  EXPECT_EQ(layout.slots[2].right - layout.slots[2].left, 0);
}

struct SizeCase {
  int width, height, vertical, horizontal;
};

class DayLayoutSizeTest : public ::testing::TestWithParam<SizeCase> {};

// Empty and tiny panels and damaged percentages give slots that are never inverted and lie
// inside the panel.
TEST_P(DayLayoutSizeTest, SlotsStayInsideThePanel) {
  SizeCase c = GetParam();
  DayLayout layout = ComputeDayLayout(c.width, c.height, c.vertical, c.horizontal, true);
  for (const RECT& slot : layout.slots) {
    EXPECT_LE(slot.left, slot.right);
    EXPECT_LE(slot.top, slot.bottom);
    EXPECT_GE(slot.left, 0);
    EXPECT_LE(slot.right, std::max(c.width, 0));
    EXPECT_LE(slot.bottom, std::max(c.height, 0));
  }
  EXPECT_FALSE(layout.buttonsShown && layout.verticalBar.left < 180);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DayLayoutSizeTest,
                         ::testing::Values(SizeCase{0, 0, 50, 50}, SizeCase{1, 1, 50, 50}, SizeCase{300, 20, 50, 50},
                                           SizeCase{600, 400, -20, 300}, SizeCase{600, 400, 0, 0},
                                           SizeCase{600, 400, 100, 100}, SizeCase{-5, -5, 50, 50}));

TEST(DayLayoutTest, ABarDraggedPastTheLeftEdgeStoresZeroAndHidesTheButtons) {
  EXPECT_EQ(VerticalBarPercent(-40, 600), 0);
  EXPECT_EQ(VerticalBarPercent(900, 600), 100);
  EXPECT_EQ(VerticalBarPercent(150, 600), 25);
  EXPECT_FALSE(ComputeDayLayout(600, 400, 0, 50, true).buttonsShown);
  // 179 pixels are too few for the buttons, 180 enough.
  EXPECT_FALSE(ComputeDayLayout(179, 400, 100, 50, false).buttonsShown);
  EXPECT_TRUE(ComputeDayLayout(180, 400, 100, 50, false).buttonsShown);
}

TEST(DayLayoutTest, PercentagesOfAPanelWithoutRoomAreZero) {
  EXPECT_EQ(VerticalBarPercent(10, 0), 0);
  EXPECT_EQ(HorizontalBarPercent(10, 34), 0);
  EXPECT_EQ(HorizontalBarPercent(10, 0), 0);
  EXPECT_EQ(HorizontalBarPercent(34 + 50, 134), 50);
  EXPECT_EQ(HorizontalBarPercent(5, 134), 0);
}

struct SlotCase {
  RecordTime start, end;
  bool shown;
  int first, last;
};

class ScheduleSlotsTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ScheduleSlotsTest, CoversTheQuarterHoursOfItsTimes) {
  SlotCase c = GetParam();
  int first = -1;
  int last = -1;
  ASSERT_EQ(ScheduleSlots(c.start, c.end, &first, &last), c.shown);
  if (!c.shown) return;
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ScheduleSlotsTest,
    ::testing::Values(SlotCase{{10, 0}, {11, 0}, true, 40, 43},   // the end is exclusive
                      SlotCase{{10, 0}, {10, 1}, true, 40, 40},   // one minute: one slot
                      SlotCase{{9, 0}, {10, 0}, true, 36, 39},    // ends before 10:00's slot
                      SlotCase{{23, 45}, {23, 59}, true, 95, 95},
                      SlotCase{{22, 0}, {0xFFFF, 0xFFFF}, true, 88, 95},  // no end: to the day's end
                      SlotCase{{22, 0}, {0xFFFF, 0}, true, 88, 95},
                      SlotCase{{30, 99}, {31, 0}, true, 95, 95},  // out of range: clamped to the day
                      SlotCase{{12, 0}, {9, 0}, true, 48, 48},    // an end before the start
                      SlotCase{{0, 0}, {24, 0}, true, 0, 95},
                      SlotCase{{0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}, false, 0, 0}));

TEST(LaneTableTest, OverlappingBlocksTakeTheFirstLaneFreeInAllTheirSlots) {
  LaneTable lanes;
  EXPECT_EQ(lanes.Take(40, 43), 0);  // 10:00-11:00
  EXPECT_EQ(lanes.Take(42, 45), 1);  // 10:30-11:30
  EXPECT_EQ(lanes.Take(43, 47), 2);  // 10:45-12:00
  EXPECT_EQ(lanes.Take(43, 44), -1);  // 10:50-11:10: no lane left
  EXPECT_EQ(lanes.Take(46, 49), 0);  // 11:30-12:30: lane 0 is free again
  // 11:15-12:45: lane 1 is free from 11:30 on and lane 0 after 12:30, but no lane in all of it.
  EXPECT_EQ(lanes.Take(45, 50), -1);
  EXPECT_EQ(lanes.Take(50, 51), 0);
  // Slots out of range are kept inside the day.
  EXPECT_EQ(lanes.Take(-5, 200), -1);
  EXPECT_EQ(lanes.Take(200, 300), 0);
}

TEST(LaneTableTest, LaneWidthOfNoRoomOrNoLaneIsZero) {
  EXPECT_EQ(LaneWidth(300, 3), 100);
  EXPECT_EQ(LaneWidth(300, 0), 0);
  EXPECT_EQ(LaneWidth(0, 2), 0);
  EXPECT_EQ(LaneWidth(-10, 1), 0);
}

struct DragCase {
  SlotHitKind kind;
  SlotRange pressed;
  int anchor;
  int current;
  SlotRange dragged;
  bool fits;
};

class SlotDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(SlotDragTest, TheRangeFollowsThePointer) {
  DragCase c = GetParam();
  SlotRange range = DraggedSlots(c.kind, c.pressed, c.anchor, c.current);
  EXPECT_EQ(range.start, c.dragged.start);
  EXPECT_EQ(range.end, c.dragged.end);
  EXPECT_EQ(FitsInDay(range), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SlotDragTest,
    ::testing::Values(DragCase{kHitEmptyTime, {40, 40}, 40, 45, {40, 45}, true},   // down over empty time
                      DragCase{kHitEmptyTime, {40, 40}, 40, 30, {30, 40}, true},   // and up
                      DragCase{kHitEmptyTime, {40, 40}, 40, 300, {40, 95}, true},  // pointer below the day
                      DragCase{kHitBlockBody, {40, 43}, 41, 49, {48, 51}, true},   // moved two hours on
                      DragCase{kHitBlockBody, {40, 43}, 41, 95, {94, 97}, false},  // its end past 24:00
                      DragCase{kHitBlockBody, {40, 43}, 42, 0, {-2, 1}, false},    // its start before 0:00
                      DragCase{kHitBlockBody, {40, 43}, 40, 92, {92, 95}, true},   // last slot 23:45
                      DragCase{kHitTopEdge, {40, 43}, 40, 36, {36, 43}, true},
                      DragCase{kHitTopEdge, {40, 43}, 40, 50, {43, 43}, true},  // never below the bottom edge
                      DragCase{kHitBottomEdge, {40, 43}, 43, 47, {40, 47}, true},
                      DragCase{kHitBottomEdge, {40, 43}, 43, 10, {40, 40}, true}));  // nor above the top

TEST(SlotTimesTest, ADroppedBlockEndsAtTheEndOfItsLastQuarterAndAt2359AtTheLatest) {
  EXPECT_EQ(SlotStartTime(0).hour, 0);
  EXPECT_EQ(SlotStartTime(41).hour, 10);
  EXPECT_EQ(SlotStartTime(41).minute, 15);
  EXPECT_EQ(SlotEndTime(43).hour, 11);
  EXPECT_EQ(SlotEndTime(43).minute, 0);
  EXPECT_EQ(SlotEndTime(95).hour, 23);
  EXPECT_EQ(SlotEndTime(95).minute, 59);
}

}  // namespace

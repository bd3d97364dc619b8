// The mouse arithmetic of the week and month views: which day, bar or bar edge lies under a
// point, and which days a drag covers: day ranges either way, bars shifted, and stretched
// starts and ends that never cross each other.
#include <gtest/gtest.h>

#include "schedule/week/calendar_drag.h"

namespace {

// Three cells of 100 x 100 side by side; bar rows of 10 from 20 below each cell's top. One bar
// over days -1..1 in row 0, one over day 2 alone in row 1.
const RECT kCells[3] = {{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}};
const CalendarLayout kLayout{3, kCells, 20, 10, 2};

bool BarAt(int cell, int row, DaySpan* span) {
  if (row == 0 && cell <= 1) {
    *span = {-1, 1};
    return true;
  }
  if (row == 1 && cell == 2) {
    *span = {2, 2};
    return true;
  }
  return false;
}

TEST(CalendarDrag, APointHitsADayABarOrABarsEdge) {
  const struct {
    POINT point;
    int kind, cell, row;
  } kCases[] = {
      {{-1, 50}, kHitOutside, -1, -1},  {{150, 100}, kHitOutside, -1, -1}, {{50, 10}, kHitDay, 0, -1},
      {{50, 25}, kHitBar, 0, 0},        {{0, 25}, kHitBar, 0, 0},   // the bar began before the first cell
      {{199, 25}, kHitBarEnd, 1, 0},    {{200, 35}, kHitBarStart, 2, 1}, {{299, 35}, kHitBarEnd, 2, 1},
      {{250, 25}, kHitDay, 2, -1},      {{50, 45}, kHitDay, 0, -1},  // below the rows shown
  };
  for (const auto& c : kCases) {
    CalendarHit hit = HitTestCalendar(kLayout, c.point, &BarAt);
    EXPECT_EQ(hit.kind, c.kind) << c.point.x << "," << c.point.y;
    EXPECT_EQ(hit.cell, c.cell) << c.point.x << "," << c.point.y;
    if (c.kind != kHitDay && c.kind != kHitOutside) EXPECT_EQ(hit.row, c.row) << c.point.x;
  }
  const CalendarLayout empty{0, kCells, 20, 10, 2};
  EXPECT_EQ(HitTestCalendar(empty, {50, 50}, &BarAt).kind, kHitOutside);
  const CalendarLayout flat{3, kCells, 20, 0, 2};
  EXPECT_EQ(HitTestCalendar(flat, {50, 25}, &BarAt).kind, kHitDay);
}

TEST(CalendarDrag, ADragCoversTheDaysItsKindSays) {
  const struct {
    int kind, press, pointer;
    DaySpan bar, expected;
  } kCases[] = {
      {kHitDay, 1, 4, {}, {1, 4}},
      {kHitDay, 4, 1, {}, {1, 4}},
      {kHitBar, 1, 3, {0, 2}, {2, 4}},
      {kHitBar, 3, 0, {-2, 3}, {-5, 0}},
      {kHitBarStart, 0, 2, {0, 4}, {2, 4}},
      {kHitBarStart, 0, 6, {0, 4}, {4, 4}},   // never past the end
      {kHitBarEnd, 4, 1, {0, 4}, {0, 1}},
      {kHitBarEnd, 4, -3, {2, 4}, {2, 2}},    // never before the start: one day is left
  };
  for (const auto& c : kCases) {
    DaySpan span = DraggedSpan(c.kind, c.press, c.pointer, c.bar);
    EXPECT_EQ(span.first, c.expected.first) << c.kind << " " << c.press << "->" << c.pointer;
    EXPECT_EQ(span.last, c.expected.last) << c.kind << " " << c.press << "->" << c.pointer;
  }
}

}  // namespace

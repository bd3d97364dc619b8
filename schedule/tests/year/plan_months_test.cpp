// The year planner's arithmetic: the months it starts from near the end of 2031, how far its
// navigation moves within 1988 to 2031, where the summary scale puts the days of a bar, and
// where a bar moved by whole weeks starts.
#include <gtest/gtest.h>

#include "schedule/year/plan_months.h"

namespace {

TEST(PlanMonths, TheFirstMonthIsPulledBackSoThatTheMonthsEndBy2031) {
  struct Case {
    PlanDay current;
    int shown;
    PlanDay first;
  };
  const Case kCases[] = {
      {{2031, 11, 20}, 6, {2031, 7, 20}},
      {{2031, 1, 31}, 3, {2031, 1, 31}},
      {{2031, 12, 31}, 3, {2031, 10, 31}},
      {{2031, 12, 31}, 12, {2031, 1, 31}},
      {{2031, 12, 31}, 1, {2031, 12, 31}},
      {{2031, 5, 31}, 6, {2031, 5, 31}},
      {{2031, 8, 31}, 6, {2031, 7, 31}},
      {{2030, 12, 1}, 12, {2030, 12, 1}},  // the next year is not 2031's last
  };
  for (const Case& c : kCases) {
    PlanDay first = FirstPlanDay(c.current, c.shown);
    EXPECT_EQ(first.year, c.first.year) << c.current.month << "/" << c.shown;
    EXPECT_EQ(first.month, c.first.month) << c.current.month << "/" << c.shown;
    EXPECT_EQ(first.day, c.first.day) << c.current.month << "/" << c.shown;
  }
}

TEST(PlanMonths, BandsRunOnIntoTheNextYear) {
  PlanMonths months = PlanMonthsFrom(2023, 11);
  EXPECT_EQ(months[0].days, 30);
  EXPECT_EQ(months[2].year, 2024);
  EXPECT_EQ(months[2].month, 1);
  EXPECT_EQ(months[3].days, 29);  // February of a leap year
  EXPECT_EQ(months[11].month, 10);
}

TEST(PlanMonths, NavigationStaysWithin1988And2031) {
  struct Case {
    int year, month, by, shown;
    int toYear, toMonth;
  };
  const Case kCases[] = {
      {1988, 3, -12, 12, 1988, 1},  // N months back from March 1988
      {1988, 6, -6, 6, 1988, 1},
      {1988, 7, -6, 6, 1988, 1},
      {1988, 8, -6, 6, 1988, 2},
      {2031, 1, 12, 12, 2031, 1},  // already showing all of 2031
      {2030, 6, 12, 12, 2031, 1},
      {2031, 8, 3, 3, 2031, 10},
      {2031, 12, 1, 1, 2031, 12},
      {2024, 12, 1, 3, 2025, 1},
      {2024, 1, -1, 3, 2023, 12},
  };
  for (const Case& c : kCases) {
    int year = c.year;
    int month = c.month;
    MovePlanMonth(&year, &month, c.by, c.shown);
    EXPECT_EQ(year * 100 + month, c.toYear * 100 + c.toMonth) << c.year << "/" << c.month << " by " << c.by;
  }
  EXPECT_FALSE(PlanCanMoveBack(1988, 1));
  EXPECT_TRUE(PlanCanMoveBack(1988, 2));
  EXPECT_FALSE(PlanCanMoveOn(2031, 1, 12));
  EXPECT_TRUE(PlanCanMoveOn(2030, 12, 12));
  EXPECT_FALSE(PlanCanMoveOn(2031, 12, 1));
  EXPECT_TRUE(PlanCanMoveOn(2031, 11, 1));
}

TEST(SummaryScale, DaysOfTheFourthWeekShareItsWidth) {
  // Three months from January 2023 (31, 28 and 31 days), 10 pixels a day.
  const PlanMonths months = PlanMonthsFrom(2023, 1);
  SummaryScale scale(100, 10.0f, months, 3);
  int left = 0;
  int right = 0;
  // 25th to 31st of a 31-day month: 7 of its 10 days of the fourth week, 7 * 70 / 10 wide.
  scale.BarOf(0, 25, 0, 31, &left, &right);
  EXPECT_EQ(left, 101 + 210 + 21);
  EXPECT_EQ(right, 101 + 280 - 1);
  // 22nd to 28th of February fill its whole fourth week.
  scale.BarOf(1, 22, 1, 28, &left, &right);
  EXPECT_EQ(left, 101 + 280 + 210);
  EXPECT_EQ(right, 101 + 280 + 280 - 1);
  // A bar across a month end runs from one month's day into the next.
  scale.BarOf(0, 30, 1, 2, &left, &right);
  EXPECT_EQ(left, 101 + 210 + 56);
  EXPECT_EQ(right, 101 + 280 + 20 - 1);
  // One day on the 3rd with 3-pixel days is widened to five pixels inside its week.
  SummaryScale narrow(100, 3.0f, months, 3);
  narrow.BarOf(0, 3, 0, 3, &left, &right);
  EXPECT_EQ(left, 101 + 6);
  EXPECT_EQ(right, left + 4);
  // The 31st (one pixel of a 10-day fourth week) is widened leftwards inside that week.
  SummaryScale tiny(100, 1.0f, months, 3);
  tiny.BarOf(0, 31, 0, 31, &left, &right);
  EXPECT_EQ(right - left, 4);
  EXPECT_GE(left, tiny.WeekX(3));
}

TEST(SummaryScale, WeeksUnderThePointerAndTheirDays) {
  const PlanMonths months = PlanMonthsFrom(2024, 1);
  SummaryScale scale(120, 5.0f, months, 3);
  EXPECT_EQ(scale.WeekAt(119), -1);
  EXPECT_EQ(scale.WeekAt(120), 0);
  EXPECT_EQ(scale.WeekAt(120 + 35 * 5 - 1), 4);  // February's first week
  EXPECT_EQ(scale.WeekAt(120 + 12 * 35), -1);  // past the third month
  EXPECT_EQ(scale.WeekFirstDay(7), 22);
  EXPECT_EQ(scale.WeekLastDay(7), 29);  // February 2024's fourth week
  EXPECT_EQ(scale.WeekLastDay(5), 14);
}

TEST(SummaryScale, AMovedBarKeepsItsStartsPlaceInItsWeek) {
  struct Case {
    int day, offset;
  };
  const Case kCases[] = {{1, 0}, {7, 6}, {8, 0}, {14, 6}, {22, 0}, {28, 6}, {29, 7}, {30, 8}, {31, 9}};
  for (const Case& c : kCases) EXPECT_EQ(DayOffsetInWeek(c.day), c.offset) << c.day;
  // Starting on the 30th and moved into a second week: the 8th + 8 = the 16th.
  EXPECT_EQ(8 + DayOffsetInWeek(30), 16);
}

}  // namespace

// Day counts between two dates, counted inclusively, with or without holidays, across leap
// years, and the other end of a span, which stays inside 1988 to 2031.
#include <gtest/gtest.h>

#include <set>

#include "main/dialogs/date_calculation.h"

namespace {

int32_t Day(int year, int month, int day) { return DayNumberOf(year, month, day); }

// Sundays and the listed days are holidays.
HolidayTest SundaysAnd(std::set<int32_t> days) {
  return [days](int32_t day) { return DayOfWeekOf(day) == 1 || days.count(day) != 0; };
}

TEST(DateCalculation, DayCountsAcrossLeapYearsAndTheRangeEnds) {
  struct Case {
    int32_t start, end;
    std::optional<int> days;
  };
  const Case cases[] = {
      {Day(2000, 1, 1), Day(2000, 1, 31), 31},
      {Day(2000, 2, 1), Day(2000, 3, 1), 30},   // 2000 is a leap year
      {Day(2000, 12, 31), Day(2001, 3, 1), 61},
      {Day(2000, 2, 28), Day(2000, 2, 29), 2},
      {Day(2023, 2, 28), Day(2023, 3, 1), 2},   // no 29 February
      {Day(2024, 2, 28), Day(2024, 3, 1), 3},
      {Day(1988, 1, 1), Day(2031, 12, 31), 16071},
      {Day(2000, 1, 5), Day(2000, 1, 5), 1},
      {Day(2000, 1, 5), Day(2000, 1, 4), std::nullopt},  // the end before the start
  };
  for (const Case& c : cases) EXPECT_EQ(DayCount(c.start, c.end, nullptr), c.days) << c.start;
}

TEST(DateCalculation, HolidaysAfterTheStartAreLeftOut) {
  // January 2000: the 1st (a Saturday) and the 10th are holidays, Sundays are the 2nd, 9th,
  // 16th, 23rd and 30th.
  HolidayTest holidays = SundaysAnd({Day(2000, 1, 1), Day(2000, 1, 10)});
  EXPECT_EQ(CountHolidays(Day(2000, 1, 1), Day(2000, 1, 31), holidays), 6) << "the start never counts";
  EXPECT_EQ(DayCount(Day(2000, 1, 1), Day(2000, 1, 31), holidays), 25);
  // Outside the range no holidays are known.
  EXPECT_EQ(CountHolidays(Day(1987, 12, 30), Day(1988, 1, 10), holidays), 0);
  EXPECT_EQ(CountHolidays(Day(2031, 12, 1), Day(2032, 1, 10), holidays), 0);
}

TEST(DateCalculation, ASpanOfWorkingDaysWalksPastHolidays) {
  HolidayTest holidays = SundaysAnd({Day(2000, 1, 1), Day(2000, 1, 10)});
  // Ten days from 1 January, itself a holiday but day 1: the 2nd, 9th and 10th are passed.
  EXPECT_EQ(WalkDays(10, Day(2000, 1, 1), true, holidays), 3);
  EXPECT_EQ(SpanEnd(10, Day(2000, 1, 1), true, holidays), Day(2000, 1, 13));
  EXPECT_EQ(SpanEnd(10, Day(2000, 1, 1), true, nullptr), Day(2000, 1, 10));
  // One day ends where it starts, whatever the day is.
  EXPECT_EQ(SpanEnd(1, Day(2000, 1, 1), true, holidays), Day(2000, 1, 1));
  // Backwards from the end: 13 January back over the 10th and 9th.
  EXPECT_EQ(SpanEnd(5, Day(2000, 1, 13), false, holidays), Day(2000, 1, 7));
  EXPECT_EQ(SpanEnd(0, Day(2000, 1, 13), true, holidays), std::nullopt);
}

TEST(DateCalculation, ASpanThatWouldLeaveTheRangeHasNoEnd) {
  EXPECT_EQ(SpanEnd(100, Day(2031, 12, 1), true, nullptr), std::nullopt);
  EXPECT_EQ(SpanEnd(31, Day(2031, 12, 1), true, nullptr), Day(2031, 12, 31));
  EXPECT_EQ(SpanEnd(2, Day(1988, 1, 1), false, nullptr), std::nullopt);
  EXPECT_EQ(SpanEnd(366, Day(1988, 12, 31), false, nullptr), Day(1988, 1, 1)) << "1988 is a leap year";
}

}  // namespace

// Calendar days count and step without seconds: day numbers, weekdays and month lengths agree
// with the calendar, and the local midnight of a date is found in every zone, also where a
// daylight-saving change skips midnight itself.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/base/calendar_days.h"
#include "testsupport/time_zone.h"

namespace {

TEST(CalendarDays, DayNumbersOfKnownDates) {
  struct Case {
    CalendarDate date;
    int32_t number;
    int weekday;  // 1 Sunday
  } cases[] = {
      {{1970, 1, 1}, 0, 5},         {{1969, 12, 31}, -1, 4},     {{1988, 1, 1}, 6574, 6},
      {{2000, 2, 29}, 11016, 3},    {{2000, 3, 1}, 11017, 4},    {{1900, 3, 1}, -25508, 5},
      {{2031, 12, 31}, 22644, 4},   {{2038, 1, 19}, 24855, 3},   {{1600, 1, 1}, -135140, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumberOf(c.date), c.number) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(DateOfDayNumber(c.number), c.date) << c.number;
    EXPECT_EQ(DayOfWeekOf(c.number), c.weekday) << c.number;
  }
}

TEST(CalendarDays, EveryDayOfFourCenturiesRoundTrips) {
  int32_t expected = DayNumberOf(1801, 1, 1);
  int weekday = DayOfWeekOf(expected);
  for (int year = 1801; year <= 2200; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day, ++expected) {
        ASSERT_EQ(DayNumberOf(year, month, day), expected) << year << "-" << month << "-" << day;
        ASSERT_EQ(DateOfDayNumber(expected), (CalendarDate{year, month, day}));
        ASSERT_EQ(DayOfWeekOf(expected), weekday);
        weekday = weekday % 7 + 1;
      }
    }
  }
}

TEST(CalendarDays, MonthLengthsAndLeapYears) {
  EXPECT_EQ(DaysInMonth(2001, 2), 28);
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2021, 4), 30);
  EXPECT_EQ(DaysInMonth(2021, 12), 31);
  EXPECT_EQ(DaysInMonth(2021, 0), 0);
  EXPECT_EQ(DaysInMonth(2021, 13), 0);
  EXPECT_TRUE(IsValidDate(2004, 2, 29));
  EXPECT_FALSE(IsValidDate(2001, 2, 29));
  EXPECT_FALSE(IsValidDate(2001, 4, 31));
  EXPECT_FALSE(IsValidDate(2001, 1, 0));
  // A day past the month's end runs on, as the calendar counts.
  EXPECT_EQ(DayNumberOf(2001, 2, 29), DayNumberOf(2001, 3, 1));
}

// Zones with daylight saving: Central Europe changes at 02:00, São Paulo changed at midnight
// until 2019 (so 2018-11-04 had no 00:00), and Tokyo has none.
TEST(CalendarDays, LocalMidnightInEveryZone) {
  struct Case {
    const char* zone;
    CalendarDate date;
    int hour;  // of the day's first moment
  } cases[] = {
      {"Asia/Tokyo", {2024, 3, 31}, 0},         {"Europe/Berlin", {2024, 3, 31}, 0},
      {"Europe/Berlin", {2024, 10, 27}, 0},     {"America/Sao_Paulo", {2018, 11, 4}, 1},
      {"America/Sao_Paulo", {2019, 2, 17}, 0},  {"America/Sao_Paulo", {2000, 10, 8}, 1},
  };
  for (const Case& c : cases) {
    InTimeZone zone(c.zone);
    time_t midnight = LocalMidnightOf(c.date);
    ASSERT_NE(midnight, -1) << c.zone;
    struct tm fields {};
    localtime_r(&midnight, &fields);
    EXPECT_EQ(LocalDateOf(midnight), c.date) << c.zone;
    EXPECT_EQ(fields.tm_hour, c.hour) << c.zone << " " << c.date.month << "-" << c.date.day;
    EXPECT_EQ(fields.tm_min, 0) << c.zone;
    // The moment before it lies on the day before.
    CalendarDate before = DateOfDayNumber(DayNumberOf(c.date) - 1);
    EXPECT_EQ(LocalDateOf(midnight - 1), before) << c.zone;
  }
}

TEST(CalendarDays, LocalMidnightRefusesInvalidDates) {
  EXPECT_EQ(LocalMidnightOf(2001, 2, 29), -1);
  EXPECT_EQ(LocalMidnightOf(2001, 13, 1), -1);
  EXPECT_EQ(LocalMidnightOf(2001, 1, 0), -1);
}

}  // namespace

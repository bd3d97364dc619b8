// The six-day cycle of a date: the table's own examples, leap months, New Year inside a lunar
// month, the first and last days of the table, the refused dates, and the cycle running on by
// one a day through every lunar month of 1988 to 2031.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/calendar_days.h"
#include "schedule/records/rokuyo.h"
#include "testsupport/time_zone.h"

namespace {

std::string NameOf(int year, int month, int day) {
  CString name = "unchanged";
  int result = GetRokuyo(year, month, day, &name);
  return result == 0 ? std::string(name) : "refused " + std::to_string(result) + " " + std::string(name);
}

TEST(Rokuyo, NamesOfKnownDays) {
  struct Case {
    int year, month, day;
    const char* name;
    const char* why;
  } cases[] = {
      {1988, 2, 18, "先勝", "lunar 1/1"},
      {1988, 2, 17, "大安", "lunar 12/30 of the year before"},
      {2020, 1, 1, "赤口", "New Year inside lunar month 12 (day 7)"},
      {2000, 1, 1, "大安", "New Year inside lunar month 11 (day 25)"},
      {2024, 1, 1, "赤口", "New Year inside lunar month 11 (day 20)"},
      {2001, 5, 23, "仏滅", "the first day of the leap month after month 4"},
      {2001, 6, 20, "友引", "the last day of that leap month (day 29)"},
      {2001, 6, 21, "大安", "month 5 day 1 after it"},
      {2001, 5, 22, "友引", "month 4 day 29, before the leap month"},
      {2023, 3, 22, "友引", "the first day of the leap month after month 2"},
      {2014, 10, 24, "先負", "the leap month after month 9"},
      {1988, 1, 1, "仏滅", "the table's first day (lunar 11/12 of 1987)"},
      {2031, 12, 31, "仏滅", "the table's last day (lunar 11/18)"},
      {1995, 3, 1, "友引", "lunar 2/1"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.year, c.month, c.day), c.name) << c.why;
}

TEST(Rokuyo, DatesOutsideTheTableHaveNoName) {
  EXPECT_EQ(NameOf(1987, 12, 31), "refused -2 unchanged");
  EXPECT_EQ(NameOf(2032, 1, 1), "refused -2 unchanged");
  EXPECT_EQ(NameOf(2001, 2, 29), "refused -1 unchanged");
  EXPECT_EQ(NameOf(2001, 13, 1), "refused -1 unchanged");
  EXPECT_EQ(NameOf(2001, 4, 31), "refused -1 unchanged");
  EXPECT_EQ(CheckRokuyoDate(2000, 2, 29), 0);
  EXPECT_EQ(CheckRokuyoDate(1900, 2, 29), kRokuyoOutOfRange);
}

TEST(Rokuyo, LeapMonthIndex) {
  // The leap month of 2001 follows month 4 (index 3).
  int row = 2001 - 1987;
  EXPECT_EQ(FindLeapMonthIndex(DayNumberOf(2001, 5, 23), row), 3);
  EXPECT_EQ(FindLeapMonthIndex(DayNumberOf(2001, 6, 20), row), 3);
  EXPECT_EQ(FindLeapMonthIndex(DayNumberOf(2001, 6, 21), row), -1);
  EXPECT_EQ(FindLeapMonthIndex(DayNumberOf(2001, 5, 22), row), -1);
  EXPECT_EQ(FindLeapMonthIndex(DayNumberOf(2002, 3, 1), 2002 - 1987), -1);  // no leap month
}

// Within a lunar month the cycle moves on by one a day; a month starts with the name of its
// number. So each day's name follows from the day before, or starts a month anew.
TEST(Rokuyo, TheCycleRunsOnThroughEveryDay) {
  const char* names[6] = {"赤口", "先勝", "友引", "先負", "仏滅", "大安"};
  auto indexOf = [&](const std::string& name) {
    for (int i = 0; i < 6; ++i)
      if (name == names[i]) return i;
    return -1;
  };
  int restarts = 0;
  int previous = indexOf(NameOf(1988, 1, 1));
  for (int32_t day = DayNumberOf(1988, 1, 2); day <= DayNumberOf(2031, 12, 31); ++day) {
    CalendarDate date = DateOfDayNumber(day);
    int index = indexOf(NameOf(date.year, date.month, date.day));
    ASSERT_GE(index, 0) << date.year << "-" << date.month << "-" << date.day;
    if (index != (previous + 1) % 6) ++restarts;
    previous = index;
  }
  // Some month starts happen to continue the cycle; most restart it. 44 years have about 544
  // lunar months.
  EXPECT_GT(restarts, 400);
  EXPECT_LT(restarts, 545);
}

TEST(Rokuyo, AMomentGivesTheNameOfItsLocalDay) {
  for (const char* zone : {"Asia/Tokyo", "America/Sao_Paulo"}) {
    InTimeZone inZone(zone);
    CString name;
    ASSERT_EQ(GetRokuyo(CTime(LocalMidnightOf(2018, 11, 4)), &name), 0) << zone;
    EXPECT_EQ(std::string(name), NameOf(2018, 11, 4)) << zone;
  }
}

}  // namespace

// The date of a holiday rule in a year (equinox days from the astronomical approximation, n-th
// weekdays, fixed dates, the switch from a fixed date to a weekday) and the holidays a set of
// rules marks: substitute days by the law before and since 2007, citizens' holidays, divisions,
// and the days that cross into a year from the one before or after.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

#include "data/core/zeroed_record.h"
#include "platform/base/calendar_days.h"
#include "util/holiday/holiday_rules.h"

namespace {

// Builds a rule in a zeroed record, so division, equinox and startYear stay 0 unless a test sets
// them. The date packs the month above the day: Rule(7, 20) gives 7 << 16 | 20 = 0x00070014.
// Weekdays count from Sunday as 1 to Saturday as 7, so week 2 with weekday 1 is a second Sunday.
// The holiday and substitute flags start at 1, and tests clear them for days the law does not
// treat as national holidays.
HolidayRecord Rule(int month, int day, uint8_t kind = kRuleFixedDate, int week = 0, int weekday = 0) {
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  rule.kind = kHolidayRuleRecord;
  rule.date = static_cast<uint32_t>(month) << 16 | static_cast<uint32_t>(day);
  rule.rule.holiday = 1;
  rule.rule.substitute = 1;
  rule.rule.targetKind = kind;
  rule.rule.week = static_cast<uint16_t>(week);
  rule.rule.weekday = static_cast<uint16_t>(weekday);
  return rule;
}

// The day is left at 0 because it comes from the equinox field: the spring rule gives 20 March in
// 2026 and 21 March in 2027.
HolidayRecord Equinox(int which) {
  HolidayRecord rule = Rule(which == kVernalEquinox ? 3 : 9, 0);
  rule.rule.equinox = static_cast<uint8_t>(which);
  return rule;
}

// The rule's date as "yyyy-mm-dd", or "none".
std::string DateIn(const HolidayRecord& rule, int year) {
  // Holds no value until RuleDayInYear succeeds, so it is read after that check.
  int32_t day;
  if (!RuleDayInYear(rule, year, &day)) return "none";
  CalendarDate date = DateOfDayNumber(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The equinox days as they were and are announced, 1988 to 2031.
TEST(HolidayRules, EquinoxDaysOfEveryYearShown) {
  // Indexed by year - 1988, with 44 entries up to 2031, so a longer loop needs a longer table.
  // 2026 reads vernal[38], which is 20.
  const int vernal[] = {20, 21, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20,
                        21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 20, 21, 20, 20, 20, 21};
  const std::set<int> autumnOn22 = {2012, 2016, 2020, 2024, 2028};
  for (int year = 1988; year <= 2031; ++year) {
    EXPECT_EQ(EquinoxDay(year, kVernalEquinox), vernal[year - 1988]) << year;
    EXPECT_EQ(EquinoxDay(year, kAutumnalEquinox), autumnOn22.count(year) ? 22 : 23) << year;
    // The same day must also come out through a whole rule; substr(5) drops the year and its dash.
    EXPECT_EQ(DateIn(Equinox(kAutumnalEquinox), year).substr(5), autumnOn22.count(year) ? "09-22" : "09-23");
  }
}

// 1900 and 2099 are the outer years with a result; one year beyond either, and for kNoEquinox, the
// day is 0. The autumn cases of 1979 and 1980 hold the step from 24 to 23.
TEST(HolidayRules, EquinoxDaysAtTheEndsOfTheApproximation) {
  struct Case {
    int year, equinox, day;
  } cases[] = {
      {1979, kAutumnalEquinox, 24}, {1980, kAutumnalEquinox, 23}, {1983, kAutumnalEquinox, 23},
      {1979, kVernalEquinox, 21},   {1900, kVernalEquinox, 21},   {2099, kVernalEquinox, 20},
      {2099, kAutumnalEquinox, 23}, {1899, kVernalEquinox, 0},    {2100, kAutumnalEquinox, 0},
      {2000, kNoEquinox, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EquinoxDay(c.year, c.equinox), c.day) << c.year << " " << c.equinox;
}

TEST(HolidayRules, DatesOfRulesInAYear) {
  // With startYear left at 0 the weekday takes over in 2000, and with 3 below in 2003, so the
  // field counts from 2000. January 2000 begins on a Saturday, which puts its second Monday on the
  // 10th.
  HolidayRecord fromYear2000 = Rule(1, 15, kRuleFixedThenNthWeekday, 2, 2);
  HolidayRecord fromYear2003 = Rule(7, 20, kRuleFixedThenNthWeekday, 3, 2);
  fromYear2003.rule.startYear = 3;
  HolidayRecord badMonth = Rule(13, 1);
  HolidayRecord badWeekday = Rule(5, 0, kRuleNthWeekday, 1, 8);
  // 29 February falls back to the 28th in a common year, but 30 February and 31 April give no date
  // instead of a neighbouring one. A fifth weekday the month lacks gives none as well; it does not
  // slip back to the fourth.
  struct Case {
    HolidayRecord rule;
    int year;
    const char* date;
  } cases[] = {
      {fromYear2000, 1999, "1999-01-15"},
      {fromYear2000, 2000, "2000-01-10"},
      {fromYear2003, 2002, "2002-07-20"},
      {fromYear2003, 2003, "2003-07-21"},
      {Rule(2, 29), 2001, "2001-02-28"},  // the last day of February
      {Rule(2, 29), 2004, "2004-02-29"},
      {Rule(2, 30), 2004, "none"},
      {Rule(4, 31), 2004, "none"},
      {Rule(4, 30), 2004, "2004-04-30"},
      {Rule(12, 31), 2004, "2004-12-31"},
      {Rule(1, 0), 2004, "none"},
      {badMonth, 2004, "none"},
      {Rule(4, 31, kRuleFixedThenNthWeekday, 1, 1), 1999, "none"},  // before its weekday years
      {Rule(5, 0, kRuleNthWeekday, 2, 1), 2024, "2024-05-12"},  // second Sunday of May
      {Rule(3, 0, kRuleNthWeekday, 5, 6), 2024, "2024-03-29"},  // fifth Friday
      {Rule(5, 0, kRuleNthWeekday, 5, 6), 2024, "2024-05-31"},  // on the month's last day
      {Rule(2, 0, kRuleNthWeekday, 5, 6), 2024, "none"},        // February 2024 has four
      {Rule(6, 0, kRuleNthWeekday, 0, 2), 2024, "none"},
      {Rule(6, 0, kRuleNthWeekday, 6, 2), 2024, "none"},
      {badWeekday, 2024, "none"},
      {Equinox(kVernalEquinox), 2026, "2026-03-20"},
      {Equinox(kVernalEquinox), 2027, "2027-03-21"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateIn(c.rule, c.year), c.date) << (c.rule.date >> 16) << "/" << (c.rule.date & 0xFFFF) << " in " << c.year;
}

// Turns the month masks into sorted "mm-dd" texts that can be compared as a list. Bit day - 1 of
// masks[month - 1] stands for a day, so 11 February is bit 10 of masks[1]. All 31 bits are read in
// every month, so a bit set for a day such as 30 February would show up as a wrong extra entry.
std::vector<std::string> Marked(const std::vector<HolidayRecord>& rules, int year, uint32_t division, bool substitute) {
  uint32_t masks[12] = {};
  MarkHolidayDays(rules.data(), rules.size(), masks, year, division, substitute);
  std::vector<std::string> days;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      if (masks[month - 1] & (1u << (day - 1))) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d-%02d", month, day);
        days.push_back(text);
      }
  return days;
}

using Days = std::vector<std::string>;

TEST(HolidayRules, SubstituteAndCitizensHolidays) {
  HolidayRecord company = Rule(6, 10);  // a holiday of its own, no national holiday
  company.rule.substitute = 0;
  HolidayRecord anniversary = Rule(6, 11);
  // The substitute flag stays 1 and 11 June 2023 is a Sunday, so the empty result shows that a
  // rule without the holiday flag marks neither its day nor the Monday after.
  anniversary.rule.holiday = 0;
  const std::vector<HolidayRecord> goldenWeek = {Rule(5, 3), Rule(5, 4), Rule(5, 5)};
  // Without 4 May the outcome hangs on that day's weekday and the year. In 1998 the 3rd is a
  // Sunday and the 4th its substitute; in 1999 the 4th is a Tuesday between two holidays. In 1997
  // and 2014 it is a Sunday, which counts from 2007 on.
  const std::vector<HolidayRecord> oldGoldenWeek = {Rule(5, 3), Rule(5, 5)};
  // In 2026 the third Monday is 21 September and the equinox the 23rd, which leaves the 22nd
  // enclosed.
  const std::vector<HolidayRecord> silverWeek = {Rule(9, 0, kRuleNthWeekday, 3, 2), Equinox(kAutumnalEquinox)};
  struct Case {
    const char* what;
    std::vector<HolidayRecord> rules;
    int year;
    bool substitute;
    Days days;
  } cases[] = {
      {"a Sunday holiday without substitutes", {Rule(2, 11)}, 2024, false, {"02-11"}},
      {"a Sunday holiday moves to the Monday", {Rule(2, 11)}, 2024, true, {"02-11", "02-12"}},
      {"since 2007 past the holidays after it", goldenWeek, 2009, true, {"05-03", "05-04", "05-05", "05-06"}},
      {"a Sunday in the middle", goldenWeek, 2025, true, {"05-03", "05-04", "05-05", "05-06"}},
      {"before 2007 to the Monday", oldGoldenWeek, 1998, true, {"05-03", "05-04", "05-05"}},
      {"a weekday between two holidays", oldGoldenWeek, 1999, true, {"05-03", "05-04", "05-05"}},
      {"before 2007 not a Sunday between two", oldGoldenWeek, 1997, true, {"05-03", "05-05"}},
      {"since 2007 a Sunday between two too", oldGoldenWeek, 2014, true, {"05-03", "05-04", "05-05"}},
      {"no citizens' holiday without substitutes", oldGoldenWeek, 1996, false, {"05-03", "05-05"}},
      {"the day between two Monday-moved rules", silverWeek, 2026, true, {"09-21", "09-22", "09-23"}},
      {"a holiday of its own neither moves nor joins", {company, Rule(6, 12)}, 2023, true, {"06-10", "06-12"}},
      {"its Sunday is not moved", {company}, 2029, true, {"06-10"}},
      {"an anniversary marks nothing", {anniversary}, 2023, true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(c.rules, c.year, 0, c.substitute), c.days) << c.what;
}

// Asks about single days, where a day a rule marks itself answers kNone. In 2025 the third Monday
// is 15 September, so the 22nd has a holiday after it but none before it and stays an ordinary
// day.
TEST(HolidayRules, WhatTheLawMakesOfADayNoRuleMarks) {
  const std::vector<HolidayRecord> rules = {Rule(2, 11), Rule(5, 3), Rule(5, 4), Rule(5, 5),
                                            Rule(9, 0, kRuleNthWeekday, 3, 2), Equinox(kAutumnalEquinox)};
  struct Case {
    int year, month, day;
    LawHoliday kind;
  } cases[] = {
      {2024, 2, 12, LawHoliday::kSubstitute},  // 2-11 a Sunday
      {2024, 2, 11, LawHoliday::kNone},        // the rule's own day
      {2024, 2, 13, LawHoliday::kNone},
      {2009, 5, 6, LawHoliday::kSubstitute},   // 5-3 a Sunday, moved past 5-4 and 5-5
      {2026, 9, 22, LawHoliday::kCitizens},    // between the third Monday and the equinox
      {2025, 9, 22, LawHoliday::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LawHolidayOn(rules.data(), rules.size(), DayNumberOf(c.year, c.month, c.day), 0), c.kind)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(HolidayRules, DaysCrossingIntoTheYear) {
  // 2023-12-31 is a Sunday: its substitute is the first day of 2024, not of 2023.
  std::vector<HolidayRecord> newYearsEve = {Rule(12, 31)};
  EXPECT_EQ(Marked(newYearsEve, 2023, 0, true), (Days{"12-31"}));
  // The 1 January here comes from the rule's date in 2023, so marking a year has to look at the
  // rules in the year before too. 31 December 2024 is a Tuesday and moves nothing.
  EXPECT_EQ(Marked(newYearsEve, 2024, 0, true), (Days{"01-01", "12-31"}));
  // A day between 31 December and 2 January is a citizens' holiday of the new year.
  std::vector<HolidayRecord> around = {Rule(12, 31), Rule(1, 2)};
  EXPECT_EQ(Marked(around, 2025, 0, true), (Days{"01-01", "01-02", "12-31"}));
}

// Division 0 as the argument takes the rules of every division, while 0 in a rule makes it count
// for each division asked about. Division 2 has no rule of its own and still gets the common one.
// The three days run from Thursday to Saturday without a gap, so no substitute or citizens'
// holiday blurs the lists.
TEST(HolidayRules, RulesOfADivision) {
  HolidayRecord personal = Rule(6, 1);
  personal.division = 1;
  HolidayRecord common = Rule(6, 2);
  HolidayRecord group = Rule(6, 3);
  group.division = 7;
  std::vector<HolidayRecord> rules = {personal, common, group};
  struct Case {
    uint32_t division;
    Days days;
  } cases[] = {
      {0, {"06-01", "06-02", "06-03"}},
      {1, {"06-01", "06-02"}},
      {2, {"06-02"}},
      {7, {"06-02", "06-03"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(rules, 2023, c.division, true), c.days) << c.division;
}

}  // namespace

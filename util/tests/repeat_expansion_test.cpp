// Repeat rules of every kind expanded into their dates, with holidays kept, left out and moved
// before or after, across month ends, leap days and the first and last days the module has;
// the same in every time zone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/core/zeroed_record.h"
#include "testsupport/new_data_file.h"
#include "testsupport/time_zone.h"
#include "util/holiday/holiday_data.h"
#include "util/records/repeat_info.h"

namespace {

using Dates = std::vector<std::string>;

// Value-initialised, so the weekday, week, month and year fields start at zero and the builders
// below set just the ones their kind of repeat needs.
RepeatRule Rule(uint16_t handling) {
  RepeatRule rule{};
  rule.holidayHandling = handling;
  return rule;
}
RepeatRule Weekdays(uint16_t handling, uint16_t weekdays) {
  RepeatRule rule = Rule(handling);
  rule.SetWeeklyWeekdays(weekdays);
  return rule;
}
// Both arguments are bit sets and combine: kFirst | kFourth with kSun asks for the first and the
// fourth Sunday. kLastWeekBit is a bit of its own, so in a month with four Fridays it names the
// same day as kFourth.
RepeatRule NthWeekday(uint16_t weeks, uint16_t weekdays) {
  RepeatRule rule = Rule(kKeepHolidays);
  rule.SetNthWeeks(weeks);
  rule.SetNthWeekdays(weekdays);
  return rule;
}
// The month's end is a flag apart from the day bits: with day 31 alone April gives nothing, with
// the flag it gives the 30th.
RepeatRule MonthDays(uint32_t days, bool monthEnd) {
  RepeatRule rule = Rule(kKeepHolidays);
  rule.SetMonthlyDays(days);
  rule.SetMonthlyMonthEnd(monthEnd ? 1 : 0);
  return rule;
}
// Months count from 0 and days from bit 0, so {12, 31} sets bit 30 of month 11. The month's bits
// are read back before the new one is added, so two days of the same month would both stay.
RepeatRule YearDays(std::initializer_list<std::pair<int, int>> days) {
  RepeatRule rule = Rule(kKeepHolidays);
  for (auto [month, day] : days) rule.SetYearlyDays(month - 1, rule.YearlyDays(month - 1) | 1u << (day - 1));
  return rule;
}

// Bit 0 is Sunday. Bit 4, Thursday, has no constant because the cases do not use it.
constexpr uint16_t kSun = 1 << 0, kMon = 1 << 1, kTue = 1 << 2, kWed = 1 << 3, kFri = 1 << 5, kSat = 1 << 6;
constexpr uint16_t kFirst = 1 << 0, kFourth = 1 << 3;
uint32_t Day(int d) { return 1u << (d - 1); }

// One expansion: the rule applied from start to end, both days included, must give exactly
// `dates`, in that order.
struct Case {
  const char* what;
  uint16_t kind;
  uint16_t interval;
  RepeatRule rule;
  RecordDate start, end;
  Dates dates;
};

// Weeks of an interval count from the start date's own weekday. From Wednesday 2024-01-10 the
// first week runs to Tuesday the 16th, the second is skipped and the third runs from the 24th to
// the 30th, so the Mondays are the 15th and 29th and the Tuesdays the 16th and 30th. Months count
// as calendar months: every other month from 2024-01-10 means January, March and May, with 1
// January lost because it lies before the start.
const std::vector<Case>& Cases() {
  // A moved date must still lie in the range, and it counts once. Saturday 2024-01-06 moves on
  // over the weekend and the Monday holiday to Tuesday the 9th, which the rule picks as well, so
  // the 9th is listed a single time. Add new cases at the end: ASuccessTakesTheRule picks its case
  // by position.
  static const std::vector<Case> cases = {
      {"every third day from a Monday", kRepeatDaily, 3, Rule(kKeepHolidays), {2024, 1, 8}, {2024, 1, 21},
       {"2024-01-08", "2024-01-11", "2024-01-14", "2024-01-17", "2024-01-20"}},
      {"daily over the leap day", kRepeatDaily, 1, Rule(kKeepHolidays), {2024, 2, 27}, {2024, 3, 2},
       {"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02"}},
      {"every other week, weeks from a Wednesday start", kRepeatWeekly, 2, Weekdays(kKeepHolidays, kMon),
       {2024, 1, 10}, {2024, 2, 29}, {"2024-01-15", "2024-01-29", "2024-02-12", "2024-02-26"}},
      {"several weekdays over a month end", kRepeatWeekly, 1, Weekdays(kKeepHolidays, kMon | kWed | kFri),
       {2024, 1, 29}, {2024, 2, 5}, {"2024-01-29", "2024-01-31", "2024-02-02", "2024-02-05"}},
      {"the last Friday, of a month with four and one with five", kRepeatNthWeekday, 1,
       NthWeekday(kLastWeekBit, kFri), {2024, 2, 1}, {2024, 3, 31}, {"2024-02-23", "2024-03-29"}},
      {"the last Friday that is the fifth and the month's last day", kRepeatNthWeekday, 1,
       NthWeekday(kLastWeekBit, kFri), {2024, 5, 1}, {2024, 5, 31}, {"2024-05-31"}},
      {"every other week on a Tuesday, weeks from a Wednesday start", kRepeatWeekly, 2, Weekdays(kKeepHolidays, kTue),
       {2024, 1, 10}, {2024, 1, 31}, {"2024-01-16", "2024-01-30"}},
      {"the first and fourth Sunday never give the fifth", kRepeatNthWeekday, 1, NthWeekday(kFirst | kFourth, kSun),
       {2024, 3, 1}, {2024, 3, 31}, {"2024-03-03", "2024-03-24"}},
      {"the fourth that is also the last counts once", kRepeatNthWeekday, 1,
       NthWeekday(kFourth | kLastWeekBit, kFri), {2024, 2, 1}, {2024, 2, 29}, {"2024-02-23"}},
      {"the first Monday of every third month", kRepeatNthWeekday, 3, NthWeekday(kFirst, kMon), {2024, 1, 1},
       {2024, 12, 31}, {"2024-01-01", "2024-04-01", "2024-07-01", "2024-10-07"}},
      {"the 31st skips the shorter months", kRepeatMonthly, 1, MonthDays(Day(31), false), {2024, 1, 1},
       {2024, 6, 30}, {"2024-01-31", "2024-03-31", "2024-05-31"}},
      {"the 31st and the month's end", kRepeatMonthly, 1, MonthDays(Day(31), true), {2024, 1, 1}, {2024, 6, 30},
       {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31", "2024-06-30"}},
      {"the 29th in a common and a leap February", kRepeatMonthly, 1, MonthDays(Day(29), false), {2023, 1, 15},
       {2024, 3, 15}, {"2023-01-29", "2023-03-29", "2023-04-29", "2023-05-29", "2023-06-29", "2023-07-29",
                       "2023-08-29", "2023-09-29", "2023-10-29", "2023-11-29", "2023-12-29", "2024-01-29",
                       "2024-02-29"}},
      {"the 1st and 15th of every other month", kRepeatMonthly, 2, MonthDays(Day(1) | Day(15), false),
       {2024, 1, 10}, {2024, 5, 20}, {"2024-01-15", "2024-03-01", "2024-03-15", "2024-05-01", "2024-05-15"}},
      {"29 February over 2001 to 2004", kRepeatYearly, 1, YearDays({{2, 29}}), {2001, 1, 1}, {2004, 12, 31},
       {"2004-02-29"}},
      {"New Year's Eve and Day every other year", kRepeatYearly, 2, YearDays({{1, 1}, {12, 31}}), {2024, 6, 1},
       {2028, 12, 31}, {"2024-12-31", "2026-01-01", "2026-12-31", "2028-01-01", "2028-12-31"}},
      {"the daily to-do takes every day", kRepeatDailyToDo, 0, Rule(kLeaveOutHolidays), {2024, 5, 3},
       {2024, 5, 6}, {"2024-05-03", "2024-05-04", "2024-05-05", "2024-05-06"}},
      {"an interval of 0 is every day", kRepeatDaily, 0, Rule(kKeepHolidays), {2024, 1, 1}, {2024, 1, 3},
       {"2024-01-01", "2024-01-02", "2024-01-03"}},
      // Saturday and Sunday are the days off of a new file, with the national holidays.
      {"holidays left out", kRepeatDaily, 1, Rule(kLeaveOutHolidays), {2024, 5, 1}, {2024, 5, 8},
       {"2024-05-01", "2024-05-02", "2024-05-07", "2024-05-08"}},
      {"a Saturday before a Monday holiday moves to Tuesday, once", kRepeatWeekly, 1,
       Weekdays(kToNextWorkingDay, kTue | kSat), {2024, 1, 1}, {2024, 1, 31},
       {"2024-01-02", "2024-01-09", "2024-01-15", "2024-01-16", "2024-01-22", "2024-01-23", "2024-01-29",
        "2024-01-30"}},
      {"moved back before the start is dropped", kRepeatDaily, 1, Rule(kToPreviousWorkingDay), {2024, 1, 6},
       {2024, 1, 12}, {"2024-01-09", "2024-01-10", "2024-01-11", "2024-01-12"}},
      {"moved back over a holiday and a weekend", kRepeatWeekly, 1, Weekdays(kToPreviousWorkingDay, kMon),
       {2024, 1, 1}, {2024, 1, 31}, {"2024-01-05", "2024-01-15", "2024-01-22", "2024-01-29"}},
      {"moved back onto the first day stays", kRepeatWeekly, 1, Weekdays(kToPreviousWorkingDay, kSun),
       {2024, 2, 2}, {2024, 2, 4}, {"2024-02-02"}},
      {"moved on onto the last day stays", kRepeatWeekly, 1, Weekdays(kToNextWorkingDay, kSat), {2024, 2, 1},
       {2024, 2, 5}, {"2024-02-05"}},
      {"moved on past the end is dropped", kRepeatDaily, 2, Rule(kToNextWorkingDay), {2024, 5, 1}, {2024, 5, 5},
       {"2024-05-01"}},
      {"the first days of 1988 moved back are dropped", kRepeatDaily, 1, Rule(kToPreviousWorkingDay),
       {1988, 1, 1}, {1988, 1, 5}, {"1988-01-04", "1988-01-05"}},
      {"the last days of 2031 moved on stay in the range", kRepeatDaily, 1, Rule(kToNextWorkingDay),
       {2031, 12, 26}, {2031, 12, 31}, {"2031-12-26", "2031-12-29", "2031-12-30", "2031-12-31"}},
      {"an equinox day left out", kRepeatMonthly, 1, [] {
         // The 20th is the equinox holiday in March 2024 and a Saturday in April, so only
         // February's Tuesday is left.
         RepeatRule rule = MonthDays(Day(20), false);
         // MonthDays has set kKeepHolidays, which is replaced here.
         rule.holidayHandling = kLeaveOutHolidays;
         return rule;
       }(), {2024, 2, 1}, {2024, 4, 30}, {"2024-02-20"}},
  };
  return cases;
}

std::string Text(const RecordDate& date) {
  char text[32];
  // Zero padding gives the form the case table is written in: 2024, 1, 8 becomes 2024-01-08.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

class RepeatExpansion : public NewDataFileTest {
 protected:
  // The base class sets up its new data file before the holidays are loaded.
  void SetUp() override {
    NewDataFileTest::SetUp();
    holidays_.LoadRules();
    holidays_.LoadYearRecords();
  }

  // Expands a case for division 1. The caller owns `info`, so a test can also look at the other
  // fields the expansion sets.
  Dates Expand(const Case& c, RepeatInfo* info) {
    bool found = info->Expand(c.start, c.end, c.kind, c.interval, c.rule, 1, holidays_);
    Dates dates;
    for (const RecordDate& date : info->dates) dates.push_back(Text(date));
    // The return value has to agree with the list: true exactly when at least one date came out.
    EXPECT_EQ(found, !dates.empty()) << c.what;
    return dates;
  }

  CHolidayData holidays_;
};

TEST_F(RepeatExpansion, EveryKindInEveryZone) {
  // Day steps taken through local time could slip where clocks change. Berlin changes its clocks
  // on 2024-03-31, inside the range of several cases, while Tokyo serves as a zone without summer
  // time.
  for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/Sao_Paulo"}) {
    InTimeZone inZone(zone);
    for (const Case& c : Cases()) {
      // A new object for each case, so no dates or settings carry over from the one before.
      RepeatInfo info;
      EXPECT_EQ(Expand(c, &info), c.dates) << zone << ": " << c.what;
    }
  }
}

TEST_F(RepeatExpansion, ASuccessTakesTheRule) {
  // Entry 4 is the last Friday of February and March 2024; the checks below repeat its kind,
  // interval and week bit.
  const Case& c = Cases()[4];
  RepeatInfo info;
  ASSERT_FALSE(Expand(c, &info).empty());
  EXPECT_EQ(info.noRepeat, 0);
  EXPECT_TRUE(info.repeatOn);
  EXPECT_EQ(static_cast<int>(info.kind), kRepeatNthWeekday);
  EXPECT_EQ(static_cast<int>(info.interval), 1);
  EXPECT_TRUE(info.rangeStart == c.start);
  EXPECT_TRUE(info.rangeEnd == c.end);
  // The rule is kept in the slot of its own kind, `rules` being indexed by kind.
  EXPECT_EQ(static_cast<int>(info.rules[kRepeatNthWeekday].NthWeeks()), kLastWeekBit);
}

TEST_F(RepeatExpansion, ARangeWithoutAMatchingDayFails) {
  RepeatInfo info;
  // An old date put in first shows that a failed expansion empties the list and does not just
  // leave it alone.
  info.dates.push_back({2000, 1, 1});
  // April has 30 days and the month-end flag is off, so the 31st matches nothing.
  EXPECT_FALSE(info.Expand({2024, 4, 1}, {2024, 4, 30}, kRepeatMonthly, 1, MonthDays(Day(31), false), 1, holidays_));
  EXPECT_TRUE(info.dates.empty());
  EXPECT_EQ(info.noRepeat, 1);
  EXPECT_FALSE(info.repeatOn);
  // Holidays left out can leave nothing either: a Sunday every week of a single week.
  EXPECT_FALSE(info.Expand({2024, 1, 1}, {2024, 1, 7}, kRepeatWeekly, 1, Weekdays(kLeaveOutHolidays, kSun), 1,
                           holidays_));
}

TEST_F(RepeatExpansion, AHolidayOfTheDivisionOnly) {
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  rule.kind = kHolidayRuleRecord;
  // Month in the high half, day in the low half: 12 June, a Wednesday in 2024.
  rule.date = 6u << 16 | 12u;
  rule.division = 2;
  rule.rule.holiday = 1;
  holidays_.AddRule(rule);
  // Monday to Friday, so no weekend is left out and the counts below depend on the added holiday
  // alone.
  const RecordDate from{2024, 6, 10}, to{2024, 6, 14};
  RepeatInfo personal, company;
  ASSERT_TRUE(personal.Expand(from, to, kRepeatDaily, 1, Rule(kLeaveOutHolidays), 1, holidays_));
  ASSERT_TRUE(company.Expand(from, to, kRepeatDaily, 1, Rule(kLeaveOutHolidays), 2, holidays_));
  // The holiday belongs to division 2, so division 1 keeps all five days and division 2 loses the
  // 12th.
  EXPECT_EQ(personal.dates.size(), 5u);
  EXPECT_EQ(company.dates.size(), 4u);
}

TEST_F(RepeatExpansion, AYearWithEveryDayOffEndsTheSearch) {
  // Every day of 2030 and 2031 marked off: moving on finds no working day before the records end.
  for (int year : {2030, 2031})
    for (int month = 0; month < 12; ++month) holidays_.GetYear(year)->year.monthMasks[month] = 0xFFFFFFFFu;
  // The masks have all 32 bits set, which covers each month whatever its length. Since the whole
  // range is off, each day has to be moved on, and the search must stop at the end of 2031 with a
  // failure instead of looping or reading further.
  RepeatInfo info;
  EXPECT_FALSE(info.Expand({2030, 6, 1}, {2031, 12, 31}, kRepeatDaily, 1, Rule(kToNextWorkingDay), 1, holidays_));
}

}  // namespace

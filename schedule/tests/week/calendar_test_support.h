// What the tests of the week and month screens start from: every kind of entry shown with its
// times, categories and subjects, and national holidays in May 2024 with substitute days.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "data/core/zeroed_record.h"
#include "data/settings/data_prefs.h"
#include "util/holiday/holiday_data.h"
#include "util/holiday/holiday_record.h"

inline void ShowEveryEntryKind(DataPrefs& prefs) {
  prefs.scheduleDivisionFlags = 0x0011;
  prefs.bytes178[0] = 0;                                // weeks start on Sunday
  for (int i = 0; i < 6; ++i) prefs.longs118[i] = 1;  // week and month: every kind of entry
  for (int i = 0; i < 3; ++i) prefs.longs498[i] = 1;  // times, categories, subjects
  prefs.longs512[2] = 1;                               // period subjects
  prefs.word510 = 1;
}

// Makes the May days given national holidays, alone, with substitute days in 2024.
inline void SetMayHolidays(CHolidayData& holidays, std::initializer_list<std::pair<int, const char*>> days) {
  holidays.ClearRules();
  for (const auto& [day, name] : days) {
    HolidayRecord rule = ZeroedRecord<HolidayRecord>();
    rule.kind = kHolidayRuleRecord;
    rule.date = 5u << 16 | uint32_t(day);
    rule.rule.holiday = 1;
    rule.rule.substitute = 1;
    std::strncpy(rule.rule.name, name, sizeof rule.rule.name - 1);
    holidays.AddRule(rule);
  }
  ASSERT_NE(holidays.GetYear(2024), nullptr);
  holidays.GetYear(2024)->year.flags |= kYearSubstituteDays;
}

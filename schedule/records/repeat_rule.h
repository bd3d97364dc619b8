// The rule of a repeating entry as its repeat master stores it: the kind, and the 50-byte area
// of the kind's settings, which always begins with the handling of holidays.
#pragma once

#include <cstdint>

// Repeat kinds.
inline constexpr uint16_t kRepeatNthWeekday = 0;
inline constexpr uint16_t kRepeatWeekly = 1;
inline constexpr uint16_t kRepeatMonthly = 2;
inline constexpr uint16_t kRepeatDaily = 3;
inline constexpr uint16_t kRepeatYearly = 4;
inline constexpr uint16_t kRepeatDailyToDo = 5;  // the master alone, no occurrence records
inline constexpr int kRuleKindCount = 5;         // the kinds with a rule area

// What happens to a date that is a day off or a holiday.
inline constexpr uint16_t kLeaveOutHolidays = 0;
inline constexpr uint16_t kKeepHolidays = 1;
inline constexpr uint16_t kToPreviousWorkingDay = 2;
inline constexpr uint16_t kToNextWorkingDay = 3;

// Week bits of the n-th weekday kind.
inline constexpr uint16_t kLastWeekBit = 1u << 4;

#pragma pack(push, 1)
struct RepeatRule {
  uint16_t holidayHandling;
  union {
    struct {
      uint16_t weeks;     // bit 0 first to bit 3 fourth week, kLastWeekBit the last
      uint16_t weekdays;  // bit 0 Sunday to bit 6 Saturday
    } nthWeekday;
    struct {
      uint16_t weekdays;
    } weekly;
    struct {
      uint32_t days;  // bit d-1: day d
      uint16_t monthEnd;  // 1: the last day of every month as well
    } monthly;
    struct {
      uint32_t days[12];  // January first; bit d-1: day d of that month
    } yearly;
  };
};
#pragma pack(pop)
static_assert(sizeof(RepeatRule) == 50);
static_assert(offsetof(RepeatRule, nthWeekday.weekdays) == 4 && offsetof(RepeatRule, weekly.weekdays) == 2);
static_assert(offsetof(RepeatRule, monthly.days) == 2 && offsetof(RepeatRule, monthly.monthEnd) == 6);
static_assert(offsetof(RepeatRule, yearly.days) == 2);

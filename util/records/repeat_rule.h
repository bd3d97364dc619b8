// The rule of a repeating entry as its repeat master stores it: the kind, and the 50-byte area
// of the kind's settings, which always begins with the handling of holidays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Offsets of the settings in the area, by kind (the area begins at byte 2 of the rule).
inline constexpr size_t kNthWeeksAt = 0;         // uint16: bit 0 first to bit 3 fourth week, kLastWeekBit the last
inline constexpr size_t kNthWeekdaysAt = 2;      // uint16: bit 0 Sunday to bit 6 Saturday
inline constexpr size_t kWeeklyWeekdaysAt = 0;   // uint16: bit 0 Sunday to bit 6 Saturday
inline constexpr size_t kMonthlyDaysAt = 0;      // uint32: bit d-1: day d
inline constexpr size_t kMonthlyMonthEndAt = 4;  // uint16: 1: the last day of every month as well
inline constexpr size_t kYearlyDaysAt = 0;       // uint32 × 12, January first; bit d-1: day d of that month

// The settings of the kinds share one area; each is read and written as bytes at its offset,
// so that a rule never holds one kind's view while another's is read.
#pragma pack(push, 1)
struct RepeatRule {
  uint16_t holidayHandling;
  uint8_t area[48];

  uint16_t NthWeeks() const { return Get<uint16_t>(kNthWeeksAt); }
  void SetNthWeeks(uint16_t weeks) { Put(kNthWeeksAt, weeks); }
  uint16_t NthWeekdays() const { return Get<uint16_t>(kNthWeekdaysAt); }
  void SetNthWeekdays(uint16_t weekdays) { Put(kNthWeekdaysAt, weekdays); }
  uint16_t WeeklyWeekdays() const { return Get<uint16_t>(kWeeklyWeekdaysAt); }
  void SetWeeklyWeekdays(uint16_t weekdays) { Put(kWeeklyWeekdaysAt, weekdays); }
  uint32_t MonthlyDays() const { return Get<uint32_t>(kMonthlyDaysAt); }
  void SetMonthlyDays(uint32_t days) { Put(kMonthlyDaysAt, days); }
  uint16_t MonthlyMonthEnd() const { return Get<uint16_t>(kMonthlyMonthEndAt); }
  void SetMonthlyMonthEnd(uint16_t monthEnd) { Put(kMonthlyMonthEndAt, monthEnd); }
  // `month` 0 for January.
  uint32_t YearlyDays(int month) const { return Get<uint32_t>(kYearlyDaysAt + 4 * size_t(month)); }
  void SetYearlyDays(int month, uint32_t days) { Put(kYearlyDaysAt + 4 * size_t(month), days); }

 private:
  template <class T>
  T Get(size_t at) const {
    T value;
    std::memcpy(&value, area + at, sizeof value);
    return value;
  }
  template <class T>
  void Put(size_t at, T value) {
    std::memcpy(area + at, &value, sizeof value);
  }
};
#pragma pack(pop)
static_assert(sizeof(RepeatRule) == 50 && offsetof(RepeatRule, area) == 2);
static_assert(kYearlyDaysAt + 12 * 4 <= sizeof(RepeatRule::area));

// Which days are days off and which are holidays, for the holiday handling of repeat rules:
// the year records and holiday rules of the module's holiday data, marked once per year into
// one flag per day, so that many rules expand with one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types.h"

class CHolidayData;

class VRN_SHARED WorkingDays {
 public:
  // Holidays are the rules of `division` (with the substitute days where the year record
  // has them).
  WorkingDays(CHolidayData& holidays, DWORD division);

  // A weekly day off or a day marked off in the year's record.
  bool IsDayOff(int32_t dayNumber) { return (Flags(dayNumber) & kDayOff) != 0; }
  // A day a holiday rule makes a holiday.
  bool IsRuleHoliday(int32_t dayNumber) { return (Flags(dayNumber) & kHoliday) != 0; }
  // The first day after `dayNumber` (or before it, backwards) that is neither; the search ends
  // with the years that have records.
  int32_t NextWorkingDay(int32_t dayNumber);
  int32_t PreviousWorkingDay(int32_t dayNumber);

 private:
  static constexpr uint8_t kDayOff = 1;
  static constexpr uint8_t kHoliday = 2;
  uint8_t Flags(int32_t dayNumber);
  void MarkYear(int index);

  CHolidayData& holidays_;
  DWORD division_;
  int32_t first_;                 // day number of the first day of the first year with a record
  std::vector<int32_t> yearStarts_;  // the first day of each such year, and one after the last
  std::vector<bool> marked_;
  std::vector<uint8_t> flags_;    // one per day of those years
};

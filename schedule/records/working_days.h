// Which days are days off and which are holidays, for the holiday handling of repeat rules:
// the year records and holiday rules of the module's holiday data, marked once per year.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types.h"

class CHolidayData;

class WorkingDays {
 public:
  // Holidays are the rules of `division` (with the substitute days where the year record
  // has them).
  WorkingDays(CHolidayData& holidays, DWORD division) : holidays_(holidays), division_(division) {}

  // A weekly day off or a day marked off in the year's record.
  bool IsDayOff(int32_t dayNumber);
  // A day a holiday rule makes a holiday.
  bool IsRuleHoliday(int32_t dayNumber);
  // The first day from the one after `dayNumber` on (or before it, backwards) that is neither.
  int32_t NextWorkingDay(int32_t dayNumber);
  int32_t PreviousWorkingDay(int32_t dayNumber);

 private:
  struct Year {
    bool marked = false;
    uint32_t daysOff[12] = {};
    uint32_t holidays[12] = {};
  };
  const Year& YearOf(int year);

  CHolidayData& holidays_;
  DWORD division_;
  std::vector<Year> years_;
};

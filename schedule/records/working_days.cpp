/*
 * Tells for a day number whether it is a day off or a rule holiday, from two sets of twelve month
 * masks per year. YearOf fills a year's masks on first use and both tests read them. The two
 * searches move one day at a time until neither test holds or the recorded years end.
 */
#include "schedule/records/working_days.h"

#include "platform/base/calendar_days.h"
#include "util/holiday/holiday_data.h"

const WorkingDays::Year& WorkingDays::YearOf(int year) {
  static const Year kNone;
  // The steps of the working-day search stay within the years that have records.
  if (year < kFirstHolidayYear || year > kLastHolidayYear) return kNone;
  if (years_.empty()) years_.resize(kLastHolidayYear - kFirstHolidayYear + 1);
  Year& entry = years_[static_cast<size_t>(year - kFirstHolidayYear)];
  // Set before the lookup, so a year without a record is looked up once and then has no days off.
  if (!entry.marked) {
    entry.marked = true;
    if (const HolidayRecord* record = holidays_.GetYear(year)) {
      for (int month = 0; month < 12; ++month) entry.daysOff[month] = record->year.monthMasks[month];
      holidays_.MarkRuleDays(entry.holidays, year, division_, record->year.flags);
    }
  }
  return entry;
}

bool WorkingDays::IsDayOff(int32_t dayNumber) {
  CalendarDate date = DateOfDayNumber(dayNumber);
  return (YearOf(date.year).daysOff[date.month - 1] >> (date.day - 1)) & 1u;
}

bool WorkingDays::IsRuleHoliday(int32_t dayNumber) {
  CalendarDate date = DateOfDayNumber(dayNumber);
  return (YearOf(date.year).holidays[date.month - 1] >> (date.day - 1)) & 1u;
}

int32_t WorkingDays::NextWorkingDay(int32_t dayNumber) {
  // A year marked off from end to end has no working day: the search ends with the records.
  const int32_t last = DayNumberOf(kLastHolidayYear + 1, 1, 1);
  // The step comes before the test, so the given day itself is never returned.
  do ++dayNumber;
  while (dayNumber < last && (IsDayOff(dayNumber) || IsRuleHoliday(dayNumber)));
  return dayNumber;
}

int32_t WorkingDays::PreviousWorkingDay(int32_t dayNumber) {
  const int32_t first = DayNumberOf(kFirstHolidayYear - 1, 12, 31);
  do --dayNumber;
  while (dayNumber > first && (IsDayOff(dayNumber) || IsRuleHoliday(dayNumber)));
  return dayNumber;
}

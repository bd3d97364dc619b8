/*
 * Answers from one flag byte per day, the years laid end to end. Flags has MarkYear fill a year
 * when a day in it is first asked for, and the two searches step through Flags day by day, so they
 * may mark further years.
 */
#include "util/records/working_days.h"

#include "platform/base/calendar_days.h"
#include "util/holiday/holiday_data.h"

WorkingDays::WorkingDays(CHolidayData& holidays, DWORD division)
    : holidays_(holidays), division_(division), first_(DayNumberOf(kFirstHolidayYear, 1, 1)) {
  for (int year = kFirstHolidayYear; year <= kLastHolidayYear + 1; ++year) yearStarts_.push_back(DayNumberOf(year, 1, 1));
  marked_.assign(static_cast<size_t>(kLastHolidayYear - kFirstHolidayYear + 1), false);
  flags_.assign(static_cast<size_t>(yearStarts_.back() - first_), 0);
}

void WorkingDays::MarkYear(int index) {
  // Set before the record is fetched, so a year without one is looked up once and its flags stay
  // 0.
  marked_[static_cast<size_t>(index)] = true;
  const int year = kFirstHolidayYear + index;
  const HolidayYearRecord* record = holidays_.GetYear(year);
  if (record == nullptr) return;
  DWORD holidays[12] = {};
  holidays_.MarkRuleDays(holidays, year, division_, record->year.flags);
  uint8_t* day = flags_.data() + (yearStarts_[static_cast<size_t>(index)] - first_);
  for (int month = 1; month <= 12; ++month) {
    const uint32_t off = record->year.monthMasks[month - 1];
    for (int d = 0; d < DaysInMonth(year, month); ++d, ++day)
      *day = static_cast<uint8_t>(((off >> d) & 1u ? kDayOff : 0) | ((holidays[month - 1] >> d) & 1u ? kHoliday : 0));
  }
}

uint8_t WorkingDays::Flags(int32_t dayNumber) {
  // Outside the years with records no day is off.
  if (dayNumber < first_ || dayNumber >= yearStarts_.back()) return 0;
  // No year is longer than 366 days, so the guess is never too late and the loop only steps
  // forward. After a first year of 365 days, offset 365 gives 0 and moves to 1.
  int index = static_cast<int>((dayNumber - first_) / 366);
  while (yearStarts_[static_cast<size_t>(index) + 1] <= dayNumber) ++index;
  if (!marked_[static_cast<size_t>(index)]) MarkYear(index);
  return flags_[static_cast<size_t>(dayNumber - first_)];
}

int32_t WorkingDays::NextWorkingDay(int32_t dayNumber) {
  // A year marked off from end to end has no working day: the search ends with the records.
  const int32_t last = yearStarts_.back();
  do ++dayNumber;
  while (dayNumber < last && Flags(dayNumber) != 0);
  return dayNumber;
}

int32_t WorkingDays::PreviousWorkingDay(int32_t dayNumber) {
  // When no working day is left, the search stops on the day before the first year.
  const int32_t first = first_ - 1;
  do --dayNumber;
  while (dayNumber > first && Flags(dayNumber) != 0);
  return dayNumber;
}

// On which days the alarms that are not stored as moments ring: a repeating to-do's alarm on
// every day of its span moved back by the alarm's amount, a holiday's or anniversary's on the
// day its amount of days before it. Day numbers are those of platform/base/calendar_days.h.
#pragma once

#include <cstdint>

#include "util/records/entry_records.h"

// Whether the alarm of a repeating to-do `master` rings on `today`: its span from the first
// date and start time to the second date and end time, both moved back by the alarm amount,
// covers the day. `time` gets the moved start's time, or kNoRecordTime when the master has no
// start time. False for an alarm that is off and for dates that are not dates.
bool RepeatAlarmRingsOn(const RepeatRecord& master, int32_t today, RecordTime* time);

// The day of the holiday whose alarm, `amountDays` before it, rings on `today`, given the
// holiday's day in a year (`dayInYear`, false when the rule has none that year). Any year's
// holiday is found, the next year's among them.
template <typename DayInYear>
bool HolidayRingingOn(int32_t today, int amountDays, DayInYear dayInYear, int32_t* holiday) {
  int32_t day = today + amountDays;
  int32_t found = 0;
  if (!dayInYear(DateOfDayNumber(day).year, &found) || found != day) return false;
  *holiday = day;
  return true;
}

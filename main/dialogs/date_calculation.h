// The date calculation of the conversion tool: a start date, an end date and a number of days,
// counted inclusively and, on request, without holidays; any two give the third. Dates are
// whole days (calendar_days.h), within 1 January 1988 to 31 December 2031.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/calendar_days.h"

inline constexpr CalendarDate kFirstCalculationDay{1988, 1, 1};
inline constexpr CalendarDate kLastCalculationDay{2031, 12, 31};

// Whether a day is a holiday (marked in its year's holiday mask).
using HolidayTest = std::function<bool(int32_t dayNumber)>;

// The holidays d with start < d <= end: the start itself never counts. 0 when the day after
// the start lies before the range or the end after it.
int CountHolidays(int32_t start, int32_t end, const HolidayTest& isHoliday);
// The days from start to end, both counted, less the holidays when `isHoliday` is given;
// nothing when the end lies before the start.
std::optional<int> DayCount(int32_t start, int32_t end, const HolidayTest& isHoliday);
// The holidays passed on a walk of `days` working days from `from` (counted as day 1) forwards
// or backwards; 0 for one day or without `isHoliday`. The walk stops at the range's ends.
int WalkDays(int days, int32_t from, bool forward, const HolidayTest& isHoliday);
// The other end of a span of `days` days from `from`: nothing for 0 days or when it would
// fall outside the range.
std::optional<int32_t> SpanEnd(int days, int32_t from, bool forward, const HolidayTest& isHoliday);

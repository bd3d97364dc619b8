// The dates of holiday rules and the holidays they make: equinox days, n-th weekdays, and the
// substitute and citizens' holidays of the law on national holidays. Pure arithmetic on rule
// records; the holiday data of a data file and the date box both mark their calendars here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"
#include "util/holiday/holiday_record.h"

// The day of the month of the vernal (March) or autumnal (September) equinox day, from the
// standard approximation of the equinox for 1900 to 2099; 0 for another year or kind.
VRN_SHARED int EquinoxDay(int year, int equinox);

// The day number of the rule's date in `year`; false when the rule has no date that year (a
// month outside 1 to 12, a day the month does not have, an n-th weekday it does not have). A
// fixed 29 February is the last day of February.
bool RuleDayInYear(const HolidayRecord& rule, int year, int32_t* dayNumber);

// ORs into `masks` (January first, bit d-1 for day d) the days of `year` that the holiday
// rules among `rules` make holidays: the rules of every division when `division` is 0, else
// those of division 0 and of `division`. With `substitute`, the national holidays (rules with
// the substitute flag) add their substitute days (a holiday on a Sunday moves to the next day
// that is not a national holiday, from 2007 on; to the Monday before) and the citizens'
// holidays (a day between two national holidays). Days outside the year are never marked;
// those that rules of the neighbouring years bring into it are.
void MarkHolidayDays(const HolidayRecord* rules, size_t count, uint32_t masks[12], int year, uint32_t division,
                     bool substitute);

// What the law on national holidays makes of a day that no holiday rule (of `division`, as
// above) marks: its substitute day for a national holiday on a Sunday, or a citizens' holiday
// between two national holidays; kNone for every other day, a rule's own holiday among them.
enum class LawHoliday { kNone, kSubstitute, kCitizens };
LawHoliday LawHolidayOn(const HolidayRecord* rules, size_t count, int32_t dayNumber, uint32_t division);

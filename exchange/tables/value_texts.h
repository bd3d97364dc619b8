// The text forms of values in CSV and text exchange: dates, times, periods, the anniversary's
// date in the current year, and the date test the importers apply.
#pragma once

#include <cstdint>
#include <string>

#include "util/record_dates.h"

// "yyyy-mm-dd".
std::string FormatDateText(const RecordDate& date);
// "hh:mm"; an hour above 24 or a minute above 59 is written as 0.
std::string FormatTimeText(const RecordTime& time);
// The start date, and when the end is set (none of its words 0xFFFF) a blank and the end date.
std::string FormatPeriodText(const RecordDate& start, const RecordDate& end);
// The anniversary's day in the current year (the layer's clock): the equinox day of that year
// for `equinox` 1 (vernal) or 2 (autumnal), else the month and day of `monthDay` (month << 16 |
// day). "yyyy-mm-dd" with `withYear`, else "mm-dd". A day past the month's end runs into the
// next month, as a calendar date does.
std::string FormatAnniversaryDate(uint32_t monthDay, uint8_t equinox, bool withYear);
// No date (all three words 0xFFFF), or a day of 1988 to 2031.
bool IsValidDate(int16_t year, int16_t month, int16_t day);
// Whether the path's extension (from its last dot) is `extension` (".CSV"), case ignored.
bool HasExtension(const char* path, const char* extension);

// The date texts every date field accepts: year, month and day divided by ".", "/" or " ", the
// year written in full, with two digits, or as a year of an era (by its letter or its name) of
// the era table of the application preferences; dates from 1988-01-01 to 2031-12-31.
#pragma once

#include "platform/base/calendar_days.h"
#include "platform/base/types.h"

// 1 when `text` is a valid date: `result` gets local midnight of it. 0 otherwise; in mode 1
// `result` then gets a usable date all the same: the nearest one for a date out of range (a
// day beyond the month's end rolls into the next month), today for a text that is no date.
VRN_API int GetDateFromStr(const char* text, LONG* result, int mode);

// How a date text reads within a range of years.
enum class DateTextReading {
  kDate,        // a date within the range and its era
  kOutOfRange,  // a date outside them: the nearest one is given
  kUnreadable,  // no date at all
};
// Reads `text` as GetDateFromStr does, with years from `minYear` to `maxYear`; a two-digit year
// means one of the hundred years up to `lastTwoDigitYear` (2031: 1932 to 2031). For a date out
// of range `date` gets 1 January of `minYear` or 31 December of `maxYear` for a year outside,
// else the month or day moved into 1-12 or 1-31 (a day past the month's end rolls on into the
// next month within the range). Nothing is written for an unreadable text. Without era table
// the texts have no era and the range starts on 1 January of `minYear`.
DateTextReading ReadDateText(const char* text, int minYear, int maxYear, int lastTwoDigitYear, CalendarDate* date);

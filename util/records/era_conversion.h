// Dates in the Japanese eras of the application preferences, as the address book, the main
// program's conversion tool and the date fields read and write them: the era table, the era a
// date falls in, and one reading of a typed date with or without an era. What a caller accepts
// (its range of years, the era's bounds, today) stays the caller's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "platform/base/calendar_days.h"
#include "platform/base/types.h"

// The era table of the application preferences, oldest first, each name ending within its
// field; empty without preferences or without a table.
VRN_SHARED std::vector<EraEntry> EraTable();

// The first day of an era.
inline CalendarDate EraStart(const EraEntry& era) { return {era.year, era.month, era.day}; }

// The index of the era a date falls in (the last that starts on or before it); -1 when it
// lies before the first era or there is none.
VRN_SHARED int EraIndexOf(const CalendarDate& date, const std::vector<EraEntry>& eras);

// The era whose mark begins `text` (its letter in either case, its whole name or its first
// character, tried in that order, era by era) with the mark's length in bytes; -1 for none.
VRN_SHARED int FindEraMark(const std::string& text, const std::vector<EraEntry>& eras, size_t* length);

// How a date text is read where callers differ.
struct EraDateReading {
  size_t longestEraYear = 2;  // digits an era year may have
  // A Western year below 100 is one of the hundred years up to this one (2031: 1932 to 2031);
  // 0 takes it as written.
  int lastTwoDigitYear = 0;
};

// A date text as read: the era that began it (-1 for none) and the date with its year made
// Western. Nothing is checked beyond the digits: the month may be 13, the day 0 or 31 April.
struct EraDateText {
  int era = -1;
  CalendarDate date{0, 0, 0};
};

// Reads `text`, blanks around it ignored: an era mark may begin it; then the year (1 to 4
// digits, or 1 to longestEraYear after a mark), the month (1 or 2 digits) and the day (up to 2
// digits, possibly none), each of the first two ended by "年" or "月" or else by ".", "/" or a
// blank, the day by the end or by a "日" within its first two places. False for a text that
// does not read so.
VRN_SHARED bool ReadEraDateText(const std::string& text, const std::vector<EraEntry>& eras,
                                const EraDateReading& reading, EraDateText* read);

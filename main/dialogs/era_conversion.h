// Western and Japanese-era dates of the conversion tool: reading a typed date in either form
// and writing it in the other, by the era table of the application preferences.
#pragma once

#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "platform/base/calendar_days.h"
#include "util/records/era_conversion.h"

enum DateTextKind { kNoDate = 0, kWesternDate = 1, kEraDate = 2 };

// Reads `text` as an era date (an era's letter in either case, its whole name or its first
// character, then year, month and day) or a Western one. An era year has 1 or 2 digits, or up
// to 4 while `longEraYears` (the user is typing into the era field); a Western year of 2
// digits is 2000-2031 for 0-31 and 1932-1999 for 32-99. `eraStart` gets the start of the era
// (the first era's for a Western date). The day may be empty (0); nothing else is checked.
int ParseDateText(const std::string& text, const std::vector<EraEntry>& eras, bool longEraYears,
                  CalendarDate* date, CalendarDate* eraStart);
// Whether the date exists (years up to 9999) and is not in a month before `minimum`'s month.
bool IsValidEraDate(const CalendarDate& date, const CalendarDate& minimum);
// The era text "H1.1.8" of a Western date; empty before the first era or for no valid date.
std::string EraTextOf(const CalendarDate& date, const std::vector<EraEntry>& eras);
// The Western text "1989.1.8" of an era date as ParseDateText read it; empty when it is none.
std::string WesternTextOf(const CalendarDate& date, const CalendarDate& eraStart);

// Reads a birthday as ParseDateText reads a date, two-digit years in the 1900s: valid when it
// exists, is not in a month before its era's (or the first era's) and not after the next era's
// start, or else `today`.
bool ParseBirthDate(const std::string& text, const std::vector<EraEntry>& eras, const CalendarDate& today,
                    CalendarDate* date);

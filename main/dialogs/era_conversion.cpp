/*
 * Reads typed dates and writes them as era or Western text. ParseDateText and ParseBirthDate share
 * ParseDateParts, which sets the limits for ReadEraDateText; they differ in the century of
 * two-digit years and in how much they check. ParseDateText leaves validation to its caller, while
 * EraTextOf and WesternTextOf apply IsValidEraDate and return an empty text when it fails.
 */
#include "main/dialogs/era_conversion.h"

#include <cstdio>

#include "util/records/era_conversion.h"

namespace {

bool Before(const CalendarDate& a, const CalendarDate& b) { return DayNumberOf(a) < DayNumberOf(b); }

// The date of a text and the index of its era (the table's size for a Western date); 0 when
// the text is no date. Two-digit Western years are 1900s, or else 2000-2031 and 1932-1999.
int ParseDateParts(const std::string& text, const std::vector<EraEntry>& eras, bool longEraYears, bool twoDigitsIn1900s,
                   CalendarDate* date, size_t* eraIndex) {
  // The callers fall back to eras[0], so an empty table must end here.
  if (eras.empty()) return kNoDate;
  EraDateReading reading;
  reading.longestEraYear = longEraYears ? 4 : 2;
  // Last year of a 100-year window: with 2031, 31 is 2031 and 32 is 1932; with 1999, 31 is 1931.
  reading.lastTwoDigitYear = twoDigitsIn1900s ? 1999 : 2031;
  EraDateText read;
  if (!ReadEraDateText(text, eras, reading, &read)) return kNoDate;
  *date = read.date;
  *eraIndex = read.era >= 0 ? size_t(read.era) : eras.size();
  return read.era >= 0 ? kEraDate : kWesternDate;
}

}  // namespace

int ParseDateText(const std::string& text, const std::vector<EraEntry>& eras, bool longEraYears,
                  CalendarDate* date, CalendarDate* eraStart) {
  size_t era = 0;
  int kind = ParseDateParts(text, eras, longEraYears, false, date, &era);
  if (kind != kNoDate) *eraStart = EraStart(eras[era < eras.size() ? era : 0]);
  return kind;
}

bool ParseBirthDate(const std::string& text, const std::vector<EraEntry>& eras, const CalendarDate& today,
                    CalendarDate* date) {
  size_t era = 0;
  CalendarDate read{};
  if (ParseDateParts(text, eras, false, true, &read, &era) == kNoDate) return false;
  CalendarDate lower = EraStart(eras[era < eras.size() ? era : 0]);
  // A Western date has era == eras.size(), so, like a date of the last era, it is bounded by
  // today.
  CalendarDate upper = era + 1 < eras.size() ? EraStart(eras[era + 1]) : today;
  // Refuses the empty day, which the reading lets through as 0.
  if (!IsValidDate(read.year, read.month, read.day)) return false;
  // Days are not compared: for a start of 1989.1.8, 1989.1.3 passes and 1988.12.31 fails.
  if (read.year < lower.year || (read.year == lower.year && read.month < lower.month)) return false;
  if (Before(upper, read)) return false;
  *date = read;
  return true;
}

bool IsValidEraDate(const CalendarDate& date, const CalendarDate& minimum) {
  if (date.year > 9999 || !IsValidDate(date.year, date.month, date.day)) return false;
  return date.year > minimum.year || (date.year == minimum.year && date.month >= minimum.month);
}

std::string EraTextOf(const CalendarDate& date, const std::vector<EraEntry>& eras) {
  if (eras.empty() || !IsValidEraDate(date, EraStart(eras.front()))) return "";
  const int era = EraIndexOf(date, eras);
  if (era < 0) return "";
  const EraEntry& entry = eras[size_t(era)];
  char text[32];
  // The starting year counts as 1: 1989 - 1989 + 1 gives "H1.1.8".
  std::snprintf(text, sizeof text, "%c%d.%d.%d", entry.initial, date.year - entry.year + 1, date.month, date.day);
  return text;
}

std::string WesternTextOf(const CalendarDate& date, const CalendarDate& eraStart) {
  if (!IsValidEraDate(date, eraStart)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d", date.year, date.month, date.day);
  return text;
}

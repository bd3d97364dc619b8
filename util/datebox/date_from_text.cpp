/*
 * Turns date text into a calendar date and, for the exported entry point, into a local-midnight
 * time value. ReadDateText parses with the help of the era table, checks the result against the
 * era and the range of years, and corrects a date that falls outside. GetDateFromStr runs it with
 * the fixed range and decides from the reading and the mode whether the caller's value is written.
 */
#include "util/datebox/date_from_text.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "util/records/era_conversion.h"

namespace {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;
constexpr int kCorrectingMode = 1;

struct Ymd {
  int year, month, day;
  // The comparison follows the member order, so year, month, day must stay in this order for dates
  // to compare chronologically.
  auto operator<=>(const Ymd&) const = default;
};

// The day, a day beyond the month's end counted on into the next month, but never past the
// ends of the range.
CalendarDate Rolled(const Ymd& date, int minYear, int maxYear) {
  // Counting from day 1 carries an overlong day into the next month: 31 April becomes 1 May. Day
  // 40 of December 2031 would be 9 January 2032 and is clamped to 31 December 2031.
  int32_t day = DayNumberOf(date.year, date.month, 1) + date.day - 1;
  day = std::clamp(day, DayNumberOf(minYear, 1, 1), DayNumberOf(maxYear, 12, 31));
  return DateOfDayNumber(day);
}

// Other modes leave the caller's value as it was; the correcting mode writes local midnight of
// today.
int Fail(LONG* result, int mode) {
  if (mode == kCorrectingMode) {
    std::time_t now = ClockSeconds();
    *result = static_cast<LONG>(LocalMidnightOf(LocalDateOf(now)));
  }
  return 0;
}

}  // namespace

DateTextReading ReadDateText(const char* text, int minYear, int maxYear, int lastTwoDigitYear, CalendarDate* result) {
  if (text == nullptr) return DateTextReading::kUnreadable;
  const std::vector<EraEntry> eras = EraTable();
  EraDateReading reading;
  reading.lastTwoDigitYear = lastTwoDigitYear;
  EraDateText read;
  if (!ReadEraDateText(text, eras, reading, &read)) return DateTextReading::kUnreadable;
  Ymd lower = eras.empty() ? Ymd{minYear, 1, 1} : Ymd{eras.front().year, eras.front().month, eras.front().day};
  Ymd upper{maxYear, 12, 31};
  if (read.era >= 0) {
    const size_t era = size_t(read.era);
    lower = {eras[era].year, eras[era].month, eras[era].day};
    // The upper bound is the first day of the next era and the comparison includes it, so a
    // changeover day is accepted under both eras.
    if (era + 1 < eras.size()) upper = {eras[era + 1].year, eras[era + 1].month, eras[era + 1].day};
  }
  Ymd date{read.date.year, read.date.month, read.date.day};

  bool valid = date >= lower && date <= upper && date.year >= minYear && date.year <= maxYear && date.month >= 1 &&
               date.month <= 12 && date.day >= 1 && date.day <= 31;
  if (!valid) {
    // One field is corrected per date, the year before the month and the month before the day.
    // With `minYear` 1988, 1980-13-40 becomes 1 January 1988.
    if (date.year < minYear) {
      date = {minYear, 1, 1};
    } else if (date.year > maxYear) {
      date = {maxYear, 12, 31};
    } else if (date.month < 1 || date.month > 12) {
      date.month = date.month < 1 ? 1 : 12;
    } else if (date.day < 1 || date.day > 31) {
      // Day 35 of April is set to 31 here, and Rolled then makes it 1 May.
      date.day = date.day < 1 ? 1 : 31;
    }
    // A date only outside its era's bounds is taken as it stands.
    *result = Rolled(date, minYear, maxYear);
    return DateTextReading::kOutOfRange;
  }
  if (!IsValidDate(date.year, date.month, date.day)) return DateTextReading::kUnreadable;
  *result = CalendarDate{date.year, date.month, date.day};
  return DateTextReading::kDate;
}

VRN_API int GetDateFromStr(const char* text, LONG* result, int mode) {
  // Without an era table no text is a date here.
  if (EraTable().empty()) return Fail(result, mode);
  CalendarDate date{};
  switch (ReadDateText(text, kFirstYear, kLastYear, kLastYear, &date)) {
    case DateTextReading::kDate: *result = static_cast<LONG>(LocalMidnightOf(date)); return 1;
    case DateTextReading::kOutOfRange:
      if (mode == kCorrectingMode) *result = static_cast<LONG>(LocalMidnightOf(date));
      return 0;
    case DateTextReading::kUnreadable: break;
  }
  return Fail(result, mode);
}

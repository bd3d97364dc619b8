/*
 * Writes record values as exchange text and tests dates and file extensions. The formatters refuse
 * nothing: a date is printed as it stands, a time loses its out-of-range parts, and an anniversary
 * is moved to a real day. Telling a valid date from an invalid one is left to IsValidDate.
 */
#include "exchange/tables/value_texts.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/base/calendar_days.h"
#include "platform/base/system_time.h"
#include "util/holiday/holiday_rules.h"

namespace {

constexpr int kFirstValidYear = 1988;
constexpr int kLastValidYear = 2031;

}  // namespace

std::string FormatDateText(const RecordDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.4d-%2.2d-%2.2d", date.year, date.month, date.day);
  return text;
}

std::string FormatTimeText(const RecordTime& time) {
  char text[16];
  // Hour 24 is kept, so 24:00 stays "24:00", while 25:10 becomes "00:10".
  std::snprintf(text, sizeof text, "%2.2d:%2.2d", time.hour > 24 ? 0 : time.hour, time.minute > 59 ? 0 : time.minute);
  return text;
}

std::string FormatPeriodText(const RecordDate& start, const RecordDate& end) {
  std::string text = FormatDateText(start);
  if (end.year != kNoDateWord && end.month != kNoDateWord && end.day != kNoDateWord) text += " " + FormatDateText(end);
  return text;
}

std::string FormatAnniversaryDate(uint32_t monthDay, uint8_t equinox, bool withYear) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  int year = now.wYear;
  int month = int(monthDay >> 16);
  int day = int(monthDay & 0xFFFF);
  if (equinox == 1 || equinox == 2) {
    // The equinox days follow the sun, not a rule of four years: from 2012 on the simple rule
    // gives the wrong day.
    month = equinox == 1 ? 3 : 9;
    day = EquinoxDay(year, equinox);
  }
  // Brings the month into 1 to 12 before DaysInMonth is asked about it; month 13 counts as
  // December.
  if (month < 1 || month > 12) month = month < 1 ? 1 : 12;
  // Normalised as a calendar date of that year: a 31st of a shorter month runs into the next.
  while (day > DaysInMonth(year, month)) {
    // February 30 in 2026 leaves 30 - 28 = 2 and is written as March 2. Only a day past the end of
    // December moves the year on.
    day -= DaysInMonth(year, month);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  if (day < 1) day = 1;
  char text[32];
  if (withYear) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  } else {
    std::snprintf(text, sizeof text, "%02d-%02d", month, day);
  }
  return text;
}

bool IsValidDate(int16_t year, int16_t month, int16_t day) {
  // The words arrive signed, so 0xFFFF is -1 here and has to be cast back before the comparison.
  if (uint16_t(year) == kNoDateWord && uint16_t(month) == kNoDateWord && uint16_t(day) == kNoDateWord) return true;
  if (year < kFirstValidYear || year > kLastValidYear || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

bool HasExtension(const char* path, const char* extension) {
  if (path == nullptr || extension == nullptr) return false;
  // The last dot may belong to a folder: for "a.csv/b" the text compared is ".csv/b", which does
  // not match ".csv".
  const char* dot = std::strrchr(path, '.');
  return dot != nullptr && strcasecmp(dot, extension) == 0;
}

/*
 * Converts between calendar fields and 64-bit counts of 100 ns since 1601, and moves such counts
 * between UTC and local time. Calendar conversions go through a day number relative to 1970,
 * computed by a pair of inverse functions, with the time of day added or split off separately. The
 * current time comes from ClockNow. Local conversions look up the offset for a moment and pass it
 * to ShiftFileTime, which refuses results outside 0 to 2^63 - 1.
 */
#include "platform/base/system_time.h"

#include <time.h>

#include "platform/base/clock.h"
#include "platform/base/file_times.h"
#include "platform/base/last_error.h"

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kDaysFrom1601To1970 = 134774;
constexpr uint64_t kLargestFileTime = 0x7FFFFFFFFFFFFFFFull;

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int64_t year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  year -= month <= 2;
  // Division truncates toward zero; the adjustment makes it round down for negative years, so
  // yearOfEra stays within 0 to 399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  // March becomes month 0 and February month 11. The formula gives the days before a month: for
  // April, month 1, (153 + 2) / 5 = 31.
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01 the year is 1969, era 4, year of era 369 and day of year 306; that gives 584388
  // + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// The inverse of DaysFromCivil, with the same eras of 146097 days and years starting in March.
void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Leap days are taken out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399; without the last term it would give 400.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  *day = dayOfYear - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int64_t>(yearOfEra) + era * 400 + (*month <= 2);
}

void SystemTimeFromTimespec(const timespec& now, bool local, LPSYSTEMTIME time) {
  tm fields{};
  if (local) {
    localtime_r(&now.tv_sec, &fields);
  } else {
    gmtime_r(&now.tv_sec, &fields);
  }
  time->wYear = static_cast<WORD>(fields.tm_year + 1900);
  time->wMonth = static_cast<WORD>(fields.tm_mon + 1);
  time->wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  time->wDay = static_cast<WORD>(fields.tm_mday);
  time->wHour = static_cast<WORD>(fields.tm_hour);
  time->wMinute = static_cast<WORD>(fields.tm_min);
  time->wSecond = static_cast<WORD>(fields.tm_sec);
  time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

// Offset of local time from UTC, in seconds, at a moment given in seconds since 1970.
int64_t LocalOffsetAt(int64_t unixSeconds) {
  time_t moment = static_cast<time_t>(unixSeconds);
  tm fields{};
  // A moment that cannot be converted is treated as having no offset.
  if (localtime_r(&moment, &fields) == nullptr) return 0;
  return fields.tm_gmtoff;
}

// Adds `seconds`, which may be negative, to a file time. `to` is written only on success, and may
// be the same object as `from` because the value is read first.
bool ShiftFileTime(const FILETIME* from, LPFILETIME to, int64_t seconds) {
  if (from == nullptr || to == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  const int64_t value = static_cast<int64_t>(FileTimeValue(*from));
  const int64_t shift = seconds * kTicksPerSecond;
  // Values of 2^63 and above are not times; a shift must not leave the range.
  if (FileTimeValue(*from) > kLargestFileTime || (shift < 0 && value < -shift) ||
      (shift > 0 && value > static_cast<int64_t>(kLargestFileTime) - shift)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  *to = MakeFileTime(static_cast<uint64_t>(value + shift));
  return TRUE;
}

}  // namespace

uint64_t FileTimeValue(const FILETIME& fileTime) {
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return (static_cast<uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

FILETIME MakeFileTime(uint64_t value) {
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

void GetLocalTime(LPSYSTEMTIME time) {
  if (time == nullptr) return;
  SystemTimeFromTimespec(ClockNow(), true, time);
}

void GetSystemTime(LPSYSTEMTIME time) {
  if (time == nullptr) return;
  SystemTimeFromTimespec(ClockNow(), false, time);
}

void GetSystemTimeAsFileTime(LPFILETIME time) {
  if (time == nullptr) return;
  *time = FileTimeFromTimespec(ClockNow());
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
  if (systemTime == nullptr || fileTime == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME& t = *systemTime;
  // The month is checked before DaysInMonth uses it, so the order of these tests matters. 29
  // February passes for 2000 but not for 1900.
  if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
      t.wDay > DaysInMonth(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 ||
      t.wMilliseconds > 999) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  // Year 1601 starts at day 0, and the last accepted year still fits below 2^63 once turned into
  // ticks.
  int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDaysFrom1601To1970;
  int64_t seconds = int64_t(t.wHour) * 3600 + int64_t(t.wMinute) * 60 + t.wSecond;
  *fileTime = MakeFileTime(static_cast<uint64_t>(days * kTicksPerDay + seconds * kTicksPerSecond +
                                                 int64_t(t.wMilliseconds) * 10000));
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
  if (fileTime == nullptr || systemTime == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  uint64_t value = FileTimeValue(*fileTime);
  if (value > kLargestFileTime) return FailWith(ERROR_INVALID_PARAMETER);
  int64_t days = static_cast<int64_t>(value / kTicksPerDay);
  int64_t rest = static_cast<int64_t>(value % kTicksPerDay);
  int64_t year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(days - kDaysFrom1601To1970, &year, &month, &day);
  systemTime->wYear = static_cast<WORD>(year);
  systemTime->wMonth = static_cast<WORD>(month);
  systemTime->wDay = static_cast<WORD>(day);
  // Checked on 1970-01-01: day 134774 gives 134775 % 7 = 4, a Thursday.
  systemTime->wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 1601-01-01 was a Monday
  systemTime->wHour = static_cast<WORD>(rest / (kTicksPerSecond * 3600));
  systemTime->wMinute = static_cast<WORD>(rest / (kTicksPerSecond * 60) % 60);
  systemTime->wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
  // Ticks below a millisecond are dropped, so converting back may give a slightly smaller count.
  systemTime->wMilliseconds = static_cast<WORD>(rest / 10000 % 1000);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
  if (fileTime == nullptr || FileTimeValue(*fileTime) > kLargestFileTime) return FailWith(ERROR_INVALID_PARAMETER);
  // A null destination is caught by ShiftFileTime.
  return ShiftFileTime(fileTime, localFileTime, LocalOffsetAt(TimespecFromFileTime(*fileTime).tv_sec));
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime) {
  if (localFileTime == nullptr || FileTimeValue(*localFileTime) > kLargestFileTime) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  // The offset depends on the UTC moment sought: guess it from the local reading, then correct.
  int64_t local = TimespecFromFileTime(*localFileTime).tv_sec;
  int64_t offset = LocalOffsetAt(local);
  // Take 01:30 local on the night the offset falls from +2 h to +1 h at 01:00 UTC. The guess reads
  // +1 h, which points to 00:30 UTC, where +2 h is in force; the result is 23:30 UTC of the
  // previous day.
  offset = LocalOffsetAt(local - offset);
  return ShiftFileTime(localFileTime, fileTime, -offset);
}

LONG CompareFileTime(const FILETIME* first, const FILETIME* second) {
  // Compared as whole unsigned counts, so the high half decides first. Both pointers must be
  // valid.
  uint64_t a = FileTimeValue(*first), b = FileTimeValue(*second);
  return a < b ? -1 : (a > b ? 1 : 0);
}

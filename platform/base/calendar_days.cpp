#include "platform/base/calendar_days.h"

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

bool IsValidDate(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

// Counted in eras of 400 years that begin on 1 March, so that the leap day ends a year.
int32_t DayNumberOf(int year, int month, int day) {
  int y = month <= 2 ? year - 1 : year;
  int era = (y >= 0 ? y : y - 399) / 400;
  int yearOfEra = y - era * 400;
  int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDayNumber(int32_t dayNumber) {
  int32_t z = dayNumber + 719468;
  int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  int dayOfEra = z - era * 146097;
  int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int monthIndex = (5 * dayOfYear + 2) / 153;
  int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

int DayOfWeekOf(int32_t dayNumber) {
  // 1970-01-01 was a Thursday (5).
  int32_t shifted = (dayNumber + 4) % 7;
  return static_cast<int>(shifted < 0 ? shifted + 7 : shifted) + 1;
}

namespace {

time_t LocalTimeOfDay(int year, int month, int day, int hour) {
  struct tm fields {};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_isdst = -1;
  return mktime(&fields);
}

bool IsOnDay(time_t moment, int day, bool atMidnight) {
  struct tm fields {};
  if (localtime_r(&moment, &fields) == nullptr || fields.tm_mday != day) return false;
  return !atMidnight || (fields.tm_hour == 0 && fields.tm_min == 0 && fields.tm_sec == 0);
}

}  // namespace

time_t LocalMidnightOf(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) return -1;
  time_t midnight = LocalTimeOfDay(year, month, day, 0);
  if (midnight != -1 && IsOnDay(midnight, day, true)) return midnight;
  // The clocks skip midnight on this day: walk back from noon, which every day has, in steps
  // of a quarter of an hour (the finest step any zone's change takes) to the day's first moment.
  time_t moment = LocalTimeOfDay(year, month, day, 12);
  while (moment != -1 && IsOnDay(moment - 900, day, false)) moment -= 900;
  return moment;
}

CalendarDate LocalDateOf(time_t moment) {
  struct tm fields {};
  localtime_r(&moment, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

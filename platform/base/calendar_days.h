// Dates of the Gregorian calendar as whole days, without a time of day: counting, stepping and
// weekdays never pass through seconds, so daylight-saving changes and the time zone cannot
// move a date. Day 0 is 1970-01-01; the count runs backwards and forwards from there.
#pragma once

#include <cstdint>
#include <ctime>

struct CalendarDate {
  int year;
  int month;  // 1 to 12
  int day;    // 1 to 31
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Whether the year has a 29 February (every fourth year, but not the hundredth unless the
// four-hundredth).
bool IsLeapYear(int year);
// The number of days of the month, 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// Whether the month is 1 to 12 and the day 1 to the month's length.
bool IsValidDate(int year, int month, int day);

// The day number of a date. The fields are not checked: a day past the month's end runs on
// into the next month, as the calendar counts.
int32_t DayNumberOf(int year, int month, int day);
inline int32_t DayNumberOf(const CalendarDate& date) { return DayNumberOf(date.year, date.month, date.day); }
// The date of a day number.
CalendarDate DateOfDayNumber(int32_t dayNumber);
// The weekday of a day number: 1 Sunday to 7 Saturday.
int DayOfWeekOf(int32_t dayNumber);

// The moment the local day begins: 00:00 when the zone has that time on that day, else the
// first moment of the day that exists (a daylight-saving change at midnight skips 00:00).
// The fields are checked as DayNumberOf does not: -1 for an invalid date.
time_t LocalMidnightOf(int year, int month, int day);
inline time_t LocalMidnightOf(const CalendarDate& date) { return LocalMidnightOf(date.year, date.month, date.day); }
// The local date of a moment.
CalendarDate LocalDateOf(time_t moment);

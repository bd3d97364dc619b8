// Dates and times as the schedule, holiday and alarm records store them: 16-bit words, with
// every word 0xFFFF meaning none.
#pragma once

#include <cstdint>

#include "platform/base/calendar_days.h"

inline constexpr uint16_t kNoDateWord = 0xFFFF;

#pragma pack(push, 1)
struct RecordDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};
static_assert(sizeof(RecordDate) == 6);

struct RecordTime {
  uint16_t hour;
  uint16_t minute;
};
static_assert(sizeof(RecordTime) == 4);
#pragma pack(pop)

inline constexpr RecordDate kNoRecordDate = {kNoDateWord, kNoDateWord, kNoDateWord};
inline constexpr RecordTime kNoRecordTime = {kNoDateWord, kNoDateWord};

inline bool HasDate(const RecordDate& date) { return date.year != kNoDateWord; }
inline bool HasTime(const RecordTime& time) { return time.hour != kNoDateWord; }

inline RecordDate ToRecordDate(const CalendarDate& date) {
  return {static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month), static_cast<uint16_t>(date.day)};
}
inline CalendarDate ToCalendarDate(const RecordDate& date) { return {date.year, date.month, date.day}; }
inline int32_t DayNumberOf(const RecordDate& date) { return DayNumberOf(date.year, date.month, date.day); }
inline RecordDate RecordDateOfDayNumber(int32_t dayNumber) { return ToRecordDate(DateOfDayNumber(dayNumber)); }

// Dates compare as year, month, day; a date without one compares as 0xFFFF words.
inline int CompareRecordDates(const RecordDate& a, const RecordDate& b) {
  if (a.year != b.year) return a.year < b.year ? -1 : 1;
  if (a.month != b.month) return a.month < b.month ? -1 : 1;
  if (a.day != b.day) return a.day < b.day ? -1 : 1;
  return 0;
}
inline bool operator==(const RecordDate& a, const RecordDate& b) { return CompareRecordDates(a, b) == 0; }
inline bool operator==(const RecordTime& a, const RecordTime& b) { return a.hour == b.hour && a.minute == b.minute; }

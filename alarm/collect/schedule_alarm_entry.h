// One alarm of the day that the collection found in a data file, kept by the frame until it
// rings: where it comes from, when it rings, and what the alarm window shows.
#pragma once

#include <cstddef>
#include <cstdint>

// The kinds of an alarm; they are bits, matched against the kind mask of a collection.
inline constexpr int32_t kScheduleAlarm = 1;
inline constexpr int32_t kPeriodAlarm = 2;
inline constexpr int32_t kToDoAlarm = 4;  // also a repeating to-do
inline constexpr int32_t kHolidayAlarm = 8;

// Kind masks of a collection with a meaning of their own: every kind, and the category
// tables' reload with the group table kept.
inline constexpr uint32_t kEveryKind = 0xFFFF;
inline constexpr uint32_t kDivisionChange = 255;

// Hour and minute of an all-day alarm.
inline constexpr uint16_t kAllDay = 0xFFFF;

#pragma pack(push, 1)
struct ScheduleAlarmEntry {
  char path[260];  // of the data file the alarm comes from
  int32_t kind;
  uint16_t hour;
  uint16_t minute;
  char sound[260];    // sound file path, empty for none
  char voice[260];    // voice name, empty for none
  char message[256];  // the subject, or the holiday's name
  char title[36];     // the category name, or "祝日・記念日"
  char timeText[32];  // date and time shown in the alarm window
  int32_t shown;      // an all-day alarm has been shown
};
#pragma pack(pop)
static_assert(sizeof(ScheduleAlarmEntry) == 1116);
static_assert(offsetof(ScheduleAlarmEntry, kind) == 260 && offsetof(ScheduleAlarmEntry, hour) == 264);
static_assert(offsetof(ScheduleAlarmEntry, sound) == 268 && offsetof(ScheduleAlarmEntry, message) == 788);
static_assert(offsetof(ScheduleAlarmEntry, title) == 1044 && offsetof(ScheduleAlarmEntry, timeText) == 1080);

// The longest category name an alarm's title takes.
inline constexpr size_t kMaxAlarmTitleBytes = 32;

// The stored entries of the schedule module, which other modules read through their links: the
// schedule of one day (record type 1), the period schedule (2), the to-do (3) and the repeat
// master (4) of a repeating entry. Each ends with its subject, NUL-terminated and followed by
// one more zero byte, so that a record with a subject of n bytes is the struct's size plus n
// bytes long.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "util/alarm/alarm_setting.h"
#include "util/record_dates.h"

// The longest subject the entry dialog takes.
inline constexpr int kMaxSubjectBytes = 1024;

#pragma pack(push, 1)
// State the screens keep, the update time the data library keeps, and zeros.
struct EntryTrailer {
  uint16_t screenState[2];
  int32_t updateTime;
  int32_t updateUser;
  uint8_t zero[8];
};
static_assert(sizeof(EntryTrailer) == 20);

struct ScheduleRecord {
  RecKey key;
  uint8_t secret;
  uint8_t pdaOrigin;
  uint32_t division;
  uint8_t zero14[8];
  RecordDate date;
  RecordTime startTime;
  RecordTime endTime;
  uint32_t group;
  RecKey repeatKey;
  uint8_t alarmOn;
  uint8_t alarmUnit;
  int16_t alarmAmount;
  RecKey soundKey;
  AlarmMoment alarmMoment;
  EntryTrailer trailer;
  char subject[2];
};
static_assert(sizeof(ScheduleRecord) == 92);
static_assert(offsetof(ScheduleRecord, division) == 10 && offsetof(ScheduleRecord, date) == 22);
static_assert(offsetof(ScheduleRecord, group) == 36 && offsetof(ScheduleRecord, repeatKey) == 40);
static_assert(offsetof(ScheduleRecord, soundKey) == 52 && offsetof(ScheduleRecord, alarmMoment) == 60);
static_assert(offsetof(ScheduleRecord, trailer) == 70 && offsetof(ScheduleRecord, subject) == 90);

struct PeriodScheduleRecord {
  RecKey key;
  uint8_t secret;
  uint8_t pdaOrigin;
  uint32_t division;
  uint8_t zero14[8];
  RecordDate startDate;
  RecordDate endDate;
  uint32_t group;
  RecKey repeatKey;
  uint8_t alarmOn;
  uint8_t alarmUnit;  // days whenever the alarm is on
  int16_t alarmAmount;
  RecKey soundKey;
  AlarmMoment alarmMoment;
  uint8_t zero68[10];
  EntryTrailer trailer;
  char subject[2];
};
static_assert(sizeof(PeriodScheduleRecord) == 100);
static_assert(offsetof(PeriodScheduleRecord, startDate) == 22 && offsetof(PeriodScheduleRecord, endDate) == 28);
static_assert(offsetof(PeriodScheduleRecord, group) == 34 && offsetof(PeriodScheduleRecord, repeatKey) == 38);
static_assert(offsetof(PeriodScheduleRecord, soundKey) == 50 && offsetof(PeriodScheduleRecord, alarmMoment) == 58);
static_assert(offsetof(PeriodScheduleRecord, trailer) == 78 && offsetof(PeriodScheduleRecord, subject) == 98);

// To-do states.
inline constexpr uint16_t kToDoOpen = 0;
inline constexpr uint16_t kToDoOpenHiddenWhenOverdue = 1;
inline constexpr uint16_t kToDoFinished = 2;
inline constexpr uint16_t kToDoFinishedHidden = 3;

struct ToDoRecord {
  RecKey key;
  uint8_t secret;
  uint8_t pdaOrigin;
  uint32_t division;
  uint8_t zero14[8];
  uint16_t state;
  RecordDate stateDate;  // the finish date of a finished to-do, else the due-from date
  RecordDate dueFrom;
  RecordDate dueTo;  // no date: open-ended
  RecordTime startTime;
  RecordTime endTime;
  uint32_t group;
  int16_t priority;  // 0 urgent, 1 A, 2 B, 3 C
  uint8_t finished;
  uint8_t hideWhenOverdue;
  uint8_t hideWhenFinished;
  uint8_t zero59;
  char person[32];
  RecKey repeatKey;
  uint8_t alarmOn;
  uint8_t zero101[2];
  uint8_t alarmUnit;
  int16_t alarmAmount;
  RecKey soundKey;
  AlarmMoment alarmMoment;
  EntryTrailer trailer;
  char subject[2];
};
static_assert(sizeof(ToDoRecord) == 146);
static_assert(offsetof(ToDoRecord, state) == 22 && offsetof(ToDoRecord, stateDate) == 24);
static_assert(offsetof(ToDoRecord, dueFrom) == 30 && offsetof(ToDoRecord, dueTo) == 36);
static_assert(offsetof(ToDoRecord, startTime) == 42 && offsetof(ToDoRecord, group) == 50);
static_assert(offsetof(ToDoRecord, priority) == 54 && offsetof(ToDoRecord, finished) == 56);
static_assert(offsetof(ToDoRecord, person) == 60 && offsetof(ToDoRecord, repeatKey) == 92);
static_assert(offsetof(ToDoRecord, alarmOn) == 100 && offsetof(ToDoRecord, alarmUnit) == 103);
static_assert(offsetof(ToDoRecord, soundKey) == 106 && offsetof(ToDoRecord, alarmMoment) == 114);
static_assert(offsetof(ToDoRecord, trailer) == 124 && offsetof(ToDoRecord, subject) == 144);

// Entry kinds of a repeat master; its occurrences are records of type kind + 1.
inline constexpr uint16_t kRepeatOfSchedules = 0;
inline constexpr uint16_t kRepeatOfPeriods = 1;
inline constexpr uint16_t kRepeatOfToDos = 2;

struct RepeatTrailer {
  uint16_t screenState;
  int32_t updateTime;
  int32_t updateUser;
  uint8_t zero[8];
};
static_assert(sizeof(RepeatTrailer) == 18);

struct RepeatRecord {
  RecKey key;
  uint8_t secret;
  uint8_t pdaOrigin;
  uint16_t entryKind;
  uint32_t division;
  uint8_t zero16[8];
  RecordDate firstDate;   // the day, the period's start or the to-do's due-from date
  RecordDate secondDate;  // the period's end or the to-do's due-to date; zero for a schedule
  RecordDate rangeStart;
  RecordDate rangeEnd;
  RecordTime startTime;
  RecordTime endTime;
  uint32_t group;
  int16_t priority;
  uint8_t zero62;
  uint8_t hideWhenOverdue;
  uint8_t hideWhenFinished;
  uint8_t zero65;
  char person[32];
  uint16_t repeatKind;
  uint16_t interval;
  uint8_t rule[50];  // the RepeatRule area of the kind
  uint8_t alarmOn;
  uint8_t alarmUnit;
  int16_t alarmAmount;
  RecKey soundKey;
  RepeatTrailer trailer;
  char subject[2];
};
static_assert(sizeof(RepeatRecord) == 184);
static_assert(offsetof(RepeatRecord, entryKind) == 10 && offsetof(RepeatRecord, division) == 12);
static_assert(offsetof(RepeatRecord, firstDate) == 24 && offsetof(RepeatRecord, rangeStart) == 36);
static_assert(offsetof(RepeatRecord, startTime) == 48 && offsetof(RepeatRecord, group) == 56);
static_assert(offsetof(RepeatRecord, priority) == 60 && offsetof(RepeatRecord, hideWhenOverdue) == 63);
static_assert(offsetof(RepeatRecord, person) == 66 && offsetof(RepeatRecord, repeatKind) == 98);
static_assert(offsetof(RepeatRecord, rule) == 102 && offsetof(RepeatRecord, alarmOn) == 152);
static_assert(offsetof(RepeatRecord, soundKey) == 156 && offsetof(RepeatRecord, trailer) == 164);
static_assert(offsetof(RepeatRecord, subject) == 182);
#pragma pack(pop)

// The struct of a record type, and its length with a subject of `subjectBytes`.
template <typename Record>
constexpr size_t StoredLength(size_t subjectBytes) {
  return sizeof(Record) + subjectBytes;
}

// The record type of the occurrences of a repeat master of `entryKind`; 0 for another kind.
inline int16_t OccurrenceType(uint16_t entryKind) {
  return entryKind <= kRepeatOfToDos ? static_cast<int16_t>(entryKind + 1) : 0;
}

// Whether a record key names a record: its second word is set.
inline bool IsRecordKeySet(RecKey key) { return key.word[1] != 0; }

/*
 * Writes test records through the data library and reports failures as gtest expectations. The
 * record writers need an open data file, so they are meant to run inside the fill function given
 * to SaveNewDataFile, which opens a new file around it and saves the result. ChangeAlarmSettings
 * opens the library itself and stands apart from that sequence.
 */
#include "alarm/tests/alarm_test_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "data/core/file_error.h"
#include "data/core/program_kind.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/server/record_keys.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "util/records/repeat_rule.h"
#include "util/records/stored_entry.h"

namespace {

RecKey NewKey(int16_t type) {
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(type, &key, 1, nullptr, nullptr));
  key.word[0] = 0;
  return key;
}

void Write(StoredEntry& entry) {
  // The key is made from the entry's own type and set last, so callers fill in the other fields
  // only.
  entry.SetKey(NewKey(entry.type()));
  EXPECT_EQ(WriteDBRecord(entry.type(), entry.data(), entry.size()), 1) << GetFileError();
}

}  // namespace

// The returned key is what WriteSchedule takes as its sound. The path must fit the record's field
// with its terminator.
RecKey WriteSound(const char* path) {
  SoundFileRecord record = ZeroedRecord<SoundFileRecord>();
  record.key = NewKey(kSoundType);
  std::strcpy(record.path, path);
  EXPECT_EQ(WriteDBRecord(kSoundType, &record, sizeof record), 1);
  return record.key;
}

void WriteSchedule(RecordDate date, RecordTime start, RecordTime end, AlarmMoment alarm, const char* subject,
                   uint32_t division, uint32_t category, RecKey sound) {
  StoredEntry entry(kScheduleType, subject);
  auto* r = entry.As<ScheduleRecord>();
  r->division = division;
  r->date = date;
  r->startTime = start;
  r->endTime = end;
  r->group = category;
  r->alarmOn = 1;
  r->soundKey = sound;
  r->alarmMoment = alarm;
  Write(entry);
}

void WritePeriod(RecordDate from, RecordDate to, AlarmMoment alarm, const char* subject) {
  StoredEntry entry(kPeriodScheduleType, subject);
  auto* r = entry.As<PeriodScheduleRecord>();
  r->division = 1;
  r->startDate = from;
  r->endDate = to;
  r->alarmOn = 1;
  r->alarmMoment = alarm;
  Write(entry);
}

void WriteToDo(RecordDate due, AlarmMoment alarm, const char* subject, uint32_t division) {
  StoredEntry entry(kTodoType, subject);
  auto* r = entry.As<ToDoRecord>();
  r->division = division;
  r->dueFrom = due;
  r->stateDate = due;
  // The to-do has no end date and no times, so only its due date and the alarm moment place it.
  r->dueTo = kNoRecordDate;
  r->startTime = kNoRecordTime;
  r->endTime = kNoRecordTime;
  r->alarmOn = 1;
  r->alarmMoment = alarm;
  Write(entry);
}

void WriteToDoMaster(RecordDate first, RecordDate second, RecordTime start, int16_t daysBefore, const char* subject) {
  StoredEntry entry(kRepeatType, subject);
  auto* r = entry.As<RepeatRecord>();
  r->entryKind = kRepeatOfToDos;
  r->repeatKind = kRepeatDailyToDo;
  r->division = 1;
  r->firstDate = first;
  r->secondDate = second;
  // The range repeats the first and second dates, so the two always agree.
  r->rangeStart = first;
  r->rangeEnd = second;
  r->startTime = start;
  r->endTime = kNoRecordTime;
  r->alarmOn = 1;
  r->alarmUnit = kAlarmDays;
  r->alarmAmount = daysBefore;
  Write(entry);
}

HolidayRecord Rule(const char* name, int month, int day, int16_t daysBefore) {
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  rule.kind = kHolidayRuleRecord;
  // The month sits in the upper 16 bits and the day in the lower: 25 December gives 0x000C0019. No
  // year is stored.
  rule.date = uint32_t(month) << 16 | uint32_t(day);
  std::strcpy(rule.rule.name, name);
  rule.rule.holiday = 1;
  rule.rule.alarmOn = 1;
  rule.rule.alarmUnit = kAlarmDays;
  rule.rule.alarmAmount = daysBefore;
  return rule;
}

// The rule is taken by value, so a caller can write the same one again and each gets a new key.
void WriteRule(HolidayRecord rule) {
  rule.key = NewKey(kHolidayType);
  EXPECT_EQ(WriteDBRecord(kHolidayType, &rule, sizeof rule), 1) << GetFileError();
}


std::string SaveNewDataFile(const std::string& stem, const std::function<void()>& fill) {
  EXPECT_TRUE(InitDBFile(kMainProgram)) << GetFileError();
  EXPECT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
  EXPECT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
  // The records go into the open unnamed file, so this must come after the open and before the
  // save that gives the file its name.
  fill();
  EXPECT_TRUE(SaveDBFile(kAllTypes, stem.c_str(), 0, 0, 100)) << GetFileError();
  EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  EXPECT_TRUE(TerminateDBFile());
  std::filesystem::path wanted(stem);
  // The caller doesn't know the extension, so the folder is searched for it. The stem needs a
  // folder part, and the first match is returned, so the folder should hold one file of that stem.
  for (const auto& file : std::filesystem::directory_iterator(wanted.parent_path()))
    if (file.path().stem() == wanted.filename() && file.path().has_extension()) return file.path().string();
  ADD_FAILURE() << "no saved file at " << stem;
  return {};
}

bool ChangeAlarmSettings(const std::function<void(AlermPrefs*)>& change) {
  if (!InitDBFile(kAlarmProgram)) return false;
  auto* prefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
  bool stored = false;
  if (prefs != nullptr) {
    change(prefs);
    stored = SetAlermPrefsPtr(prefs) != FALSE;
  }
  // The library is closed first in this expression, so it is closed even when nothing was stored.
  return TerminateDBFile() != FALSE && stored;
}

/*
 * Collects one data file's alarms for a day into a list shared by several files, where each entry
 * carries its file's path. CollectDayAlarms drops the file's old entries, opens it, refreshes the
 * tables and runs one append function for each kind in the mask. Those functions find the records,
 * test them against the day and the scope, and build entries through the same helpers for time,
 * sound and category. The tables must be loaded before appending, because they decide which
 * divisions pass and supply titles and voices.
 */
#include "alarm/collect/alarm_collection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "alarm/collect/alarm_days.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "platform/base/global_memory.h"
#include "util/alarm/alarm_setting.h"
#include "util/holiday/holiday_data.h"
#include "util/records/found_records.h"
#include "util/records/stored_entry.h"

namespace {

constexpr char kHolidayTitle[] = "祝日・記念日";

#pragma pack(push, 1)
// The find key of the alarms of a date: the date, no time, secret entries too.
struct AlarmFindKey {
  uint16_t year;
  uint16_t month;
  uint16_t day;
  uint16_t hour;
  uint16_t minute;
  int32_t hideSecret;
};
// The find key of the daily to-dos, masters without occurrence records: every division and
// group, secret ones too.
struct MasterFindKey {
  uint16_t entryKind;
  uint16_t repeat;
  int32_t division;
  int32_t group;
  int32_t hideSecret;
};
#pragma pack(pop)
// The find takes the key as a bare address, so the layout must have no padding: five words and a
// long make 14 bytes, two words and three longs 16.
static_assert(sizeof(AlarmFindKey) == 14 && sizeof(MasterFindKey) == 16);

// N comes from the array itself, so the cut follows the field's size if that changes.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  CopyTextCut(field, text, N);
}

ScheduleAlarmEntry NewEntry(const std::string& path, int32_t kind, RecordTime time) {
  ScheduleAlarmEntry entry{};
  Put(entry.path, path.c_str());
  entry.kind = kind;
  // A record without a time gets kAllDay in both hour and minute.
  entry.hour = HasTime(time) ? time.hour : kAllDay;
  entry.minute = HasTime(time) ? time.minute : kAllDay;
  return entry;
}

void PutCategory(ScheduleAlarmEntry* entry, const CategoryTable& table, uint32_t id) {
  std::string name;
  std::string voice;
  // An id the table does not have leaves title and voice empty; the alarm is still listed.
  if (!table.Find(id, &name, &voice)) return;
  // The title is cut to kMaxAlarmTitleBytes plus its terminator, not to the size of the field as
  // the other texts are.
  CopyTextCut(entry->title, name.c_str(), kMaxAlarmTitleBytes + 1);
  Put(entry->voice, voice.c_str());
}

void PutSound(ScheduleAlarmEntry* entry, RecKey key) {
  if (!IsRecordKeySet(key)) return;
  CAlarmSetting setting;
  CString sound = setting.ReadSoundFile(&key);
  Put(entry->sound, sound);
}

// A date as the alarm window shows it: year, month and day without leading zeros.
std::string DateText(const RecordDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d", date.year, date.month, date.day);
  return text;
}

std::string TimeText(const RecordTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
  return text;
}

// The stored entries of `type` whose alarm moment falls on `today`.
std::vector<StoredEntry> AlarmsOfDay(int16_t type, const CalendarDate& today) {
  // Hour and minute hold kNoDateWord so that the key names a date without a time.
  AlarmFindKey key{uint16_t(today.year), uint16_t(today.month), uint16_t(today.day), kNoDateWord, kNoDateWord, 0};
  std::vector<StoredEntry> entries;
  for (const RecordBytes& bytes : FindAllRecords(type, ALRM_FND, &key)) {
    // A record may be up to two bytes shorter than the fixed size; anything shorter is skipped
    // before its fields are read.
    if (bytes.size() < EntryFixedSize(type) - 2) continue;
    entries.push_back(StoredEntry::FromBytes(type, bytes.data(), bytes.size()));
  }
  return entries;
}

template <typename Record>
bool MomentIsToday(const Record& record, const CalendarDate& today) {
  // The callers repeat the date test on each found record, so the list does not depend on how
  // closely the find matches its key.
  return record.alarmMoment.date == ToRecordDate(today);
}

void AppendSchedules(const std::string& path, const CalendarDate& today, const AlarmTables& tables,
                     std::vector<ScheduleAlarmEntry>* list) {
  for (const StoredEntry& stored : AlarmsOfDay(kScheduleType, today)) {
    const auto& record = *stored.As<ScheduleRecord>();
    if (!MomentIsToday(record, today) || !tables.scope.Passes(record.division, tables.scope.scheduleWord)) continue;
    ScheduleAlarmEntry entry = NewEntry(path, kScheduleAlarm, record.alarmMoment.time);
    PutSound(&entry, record.soundKey);
    PutCategory(&entry, tables.schedules, record.group);
    // The text shows when the schedule takes place, not when its alarm rings: "2024.5.3
    // 09:00～10:30", or "2024.5.3 09:00～" without an end time, or the date alone without a start
    // time.
    std::string text = DateText(record.date);
    if (HasTime(record.startTime)) {
      text += " " + TimeText(record.startTime) + "～";
      if (HasTime(record.endTime)) text += TimeText(record.endTime);
    }
    Put(entry.timeText, text.c_str());
    Put(entry.message, stored.subject());
    list->push_back(entry);
  }
}

void AppendPeriods(const std::string& path, const CalendarDate& today, const AlarmTables& tables,
                   std::vector<ScheduleAlarmEntry>* list) {
  for (const StoredEntry& stored : AlarmsOfDay(kPeriodScheduleType, today)) {
    const auto& record = *stored.As<PeriodScheduleRecord>();
    if (!MomentIsToday(record, today) || !tables.scope.Passes(record.division, tables.scope.scheduleWord)) continue;
    ScheduleAlarmEntry entry = NewEntry(path, kPeriodAlarm, record.alarmMoment.time);
    PutSound(&entry, record.soundKey);
    PutCategory(&entry, tables.periods, record.group);
    Put(entry.timeText, (DateText(record.startDate) + "～" + DateText(record.endDate)).c_str());
    Put(entry.message, stored.subject());
    list->push_back(entry);
  }
}

void AppendToDos(const std::string& path, const CalendarDate& today, const AlarmTables& tables,
                 std::vector<ScheduleAlarmEntry>* list) {
  for (const StoredEntry& stored : AlarmsOfDay(kTodoType, today)) {
    const auto& record = *stored.As<ToDoRecord>();
    if (!MomentIsToday(record, today) || !tables.scope.Passes(record.division, tables.scope.todoWord)) continue;
    ScheduleAlarmEntry entry = NewEntry(path, kToDoAlarm, record.alarmMoment.time);
    PutSound(&entry, record.soundKey);
    PutCategory(&entry, tables.todos, record.group);
    // A to-do without a due-to date keeps the open mark, as in "2024.5.3～".
    std::string text = DateText(record.dueFrom) + "～";
    if (HasDate(record.dueTo)) text += DateText(record.dueTo);
    Put(entry.timeText, text.c_str());
    Put(entry.message, stored.subject());
    list->push_back(entry);
  }
}

void AppendRepeatingToDos(const std::string& path, const CalendarDate& today, const AlarmTables& tables,
                          std::vector<ScheduleAlarmEntry>* list) {
  MasterFindKey key{kRepeatOfToDos, 5, 0, -1, 0};
  const int32_t day = DayNumberOf(today);
  const std::string todayText = DateText(ToRecordDate(today));
  for (const RecordBytes& bytes : FindAllRecords(kRepeatType, RETD_FND, &key)) {
    if (bytes.size() < sizeof(RepeatRecord) - 2) continue;
    StoredEntry stored = StoredEntry::FromBytes(kRepeatType, bytes.data(), bytes.size());
    const auto& master = *stored.As<RepeatRecord>();
    RecordTime time;
    // The kind is tested first, and time is set only when the alarm rings today. It is the start
    // time moved back by the alarm amount: a 09:00 start with 30 minutes gives 08:30.
    if (master.entryKind != kRepeatOfToDos || !RepeatAlarmRingsOn(master, day, &time)) continue;
    if (!tables.scope.Passes(master.division, tables.scope.todoWord)) continue;
    ScheduleAlarmEntry entry = NewEntry(path, kToDoAlarm, time);
    PutSound(&entry, master.soundKey);
    PutCategory(&entry, tables.todos, master.group);
    // Both ends show today, since the entry stands for today's occurrence and not for the master's
    // whole span.
    Put(entry.timeText, (todayText + "～" + todayText).c_str());
    Put(entry.message, stored.subject());
    list->push_back(entry);
  }
}

void AppendHolidays(const std::string& path, const CalendarDate& today, const AlarmTables& tables,
                    std::vector<ScheduleAlarmEntry>* list) {
  CHolidayData holidays;
  holidays.LoadStoredRules();
  const int32_t day = DayNumberOf(today);
  for (int i = 0; i < holidays.GetRuleCount(); ++i) {
    const HolidayRecord& rule = *holidays.GetRule(i);
    if (rule.kind != kHolidayRuleRecord || rule.rule.alarmOn == 0) continue;
    // The last argument lets division 0 through, which the other kinds refuse.
    if (!tables.scope.Passes(rule.division, tables.scope.scheduleWord, true)) continue;
    int32_t holiday = 0;
    // A rule date of 0 means the rule has no day in that year. Other dates are local midnights,
    // turned into day numbers so they compare with today's.
    auto dayInYear = [&](int year, int32_t* found) {
      time_t midnight = holidays.GetRuleDate(&rule, year);
      if (midnight == 0) return false;
      *found = DayNumberOf(LocalDateOf(midnight));
      return true;
    };
    // The year asked for is that of the shifted day: on 30 December with an amount of 3, the rule
    // is tried for 2 January of the next year.
    if (!HolidayRingingOn(day, rule.rule.alarmAmount, dayInYear, &holiday)) continue;
    ScheduleAlarmEntry entry = NewEntry(path, kHolidayAlarm, kNoRecordTime);
    CString sound = holidays.GetSoundName(i);
    Put(entry.sound, sound);
    // The stored field may be full without a terminator, so it is copied into a zeroed buffer one
    // byte longer; the name below is handled the same way.
    char voice[sizeof rule.rule.voiceFile + 1] = {};
    std::memcpy(voice, rule.rule.voiceFile, sizeof rule.rule.voiceFile);
    Put(entry.voice, voice);
    Put(entry.title, kHolidayTitle);
    // The date shown is the holiday's own, which lies alarmAmount days after today.
    Put(entry.timeText, DateText(RecordDateOfDayNumber(holiday)).c_str());
    char name[sizeof rule.rule.name + 1] = {};
    std::memcpy(name, rule.rule.name, sizeof rule.rule.name);
    Put(entry.message, name);
    list->push_back(entry);
  }
}

// A table of the preferences: its entries, no more than its block holds.
void AssignTable(CategoryTable* table, uint16_t count, HGLOBAL block) {
  // Clearing first means that a missing or unlockable block leaves an empty table, not the
  // previous file's categories.
  table->Clear();
  if (block == 0 || count == 0) return;
  const void* data = GlobalLock(block);
  if (data == nullptr) return;
  // The stored count may claim more than the block holds, so the smaller size wins.
  size_t size = std::min<size_t>(size_t(count) * kCategoryEntrySize, GlobalSize(block));
  table->Assign(data, size);
  GlobalUnlock(block);
}

}  // namespace

void DropAlarmsOf(std::vector<ScheduleAlarmEntry>* list, const std::string& path, uint32_t mask) {
  std::erase_if(*list, [&](const ScheduleAlarmEntry& entry) {
    return std::strncmp(entry.path, path.c_str(), sizeof entry.path) == 0 &&
           (mask == 0 || (uint32_t(entry.kind) & mask) != 0);
  });
  list->shrink_to_fit();
}

bool HasAlarmsOf(const std::vector<ScheduleAlarmEntry>& list, const std::string& path) {
  return std::any_of(list.begin(), list.end(), [&](const ScheduleAlarmEntry& entry) {
    return std::strncmp(entry.path, path.c_str(), sizeof entry.path) == 0;
  });
}

void LoadAlarmTables(AlarmTables* tables, bool categories, bool groups) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // Without preferences the tables keep what they held before.
  if (prefs == nullptr) return;
  if (categories) {
    AssignTable(&tables->schedules, prefs->scheduleCategoryCount, prefs->scheduleCategories);
    AssignTable(&tables->periods, prefs->periodCategoryCount, prefs->periodCategories);
    AssignTable(&tables->todos, prefs->todoCategoryCount, prefs->todoCategories);
  }
  if (groups) {
    tables->scope.scheduleWord = prefs->scheduleDivisionFlags;
    tables->scope.todoWord = prefs->todoDivisionFlags;
    // SetGroups is not reached without a block, so the old groups are cleared here.
    tables->scope.groups.clear();
    HGLOBAL block = prefs->divisions;
    if (const void* data = block != 0 ? GlobalLock(block) : nullptr) {
      tables->scope.SetGroups(data, std::min<size_t>(size_t(prefs->divisionCount) * 90, GlobalSize(block)));
      GlobalUnlock(block);
    }
  }
}

void AppendDayAlarms(const std::string& path, uint32_t mask, const CalendarDate& today, const AlarmTables& tables,
                     std::vector<ScheduleAlarmEntry>* list) {
  if (mask & kScheduleAlarm) AppendSchedules(path, today, tables, list);
  if (mask & kPeriodAlarm) AppendPeriods(path, today, tables, list);
  if (mask & kToDoAlarm) {
    AppendToDos(path, today, tables, list);
    AppendRepeatingToDos(path, today, tables, list);
  }
  if (mask & kHolidayAlarm) AppendHolidays(path, today, tables, list);
}

bool CollectDayAlarms(const std::string& path, uint32_t mask, const CalendarDate& today, AlarmTables* tables,
                      std::vector<ScheduleAlarmEntry>* list) {
  // Dropping comes before anything that can fail, and it keeps a repeated collection from listing
  // the same alarms twice.
  DropAlarmsOf(list, path, mask);
  if (mask == 0) return true;
  size_t dot = path.rfind('.');
  size_t slash = path.find_last_of("/\\");
  // A dot before the last slash belongs to a folder name: "C:/a.b/file" has no extension and is
  // refused.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  // OpenDBFile gets only the stem, so the extension, without its dot, has to be set beforehand.
  SetFileExtension(path.c_str() + dot + 1);
  std::string stem = path.substr(0, dot);
  int opened = OpenDBFile(kAllTypes, stem.c_str(), 1, 0, 0, 0);
  if (opened == 0 || opened == -1) return false;
  // With kDivisionChange the scope already in the tables stays in force, so a caller can set it
  // beforehand.
  LoadAlarmTables(tables, mask == kEveryKind || mask == kDivisionChange, mask != kDivisionChange);
  AppendDayAlarms(path, mask, today, *tables, list);
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  return true;
}

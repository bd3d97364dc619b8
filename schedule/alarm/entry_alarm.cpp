#include "schedule/alarm/entry_alarm.h"

#include <cstring>

#include "data/store/pda_marks.h"
#include "data/store/record_write.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/records/repeat_records.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/record_change_set.h"
#include "util/records/repeat_occurrences.h"

namespace {

// The alarm fields of one record, wherever its type keeps them; no moment for a master.
struct AlarmFields {
  uint8_t* on;
  uint8_t* unit;
  int16_t* amount;
  RecKey* soundKey;
  AlarmMoment* moment;
  RecordDate date;
  RecordTime start;
};

AlarmFields FieldsOf(StoredEntry& entry) {
  switch (entry.type()) {
    case kScheduleType: {
      auto* r = entry.As<ScheduleRecord>();
      return {&r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, r->date, r->startTime};
    }
    case kPeriodScheduleType: {
      auto* r = entry.As<PeriodScheduleRecord>();
      return {&r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, r->startDate, kNoRecordTime};
    }
    case kTodoType: {
      auto* r = entry.As<ToDoRecord>();
      return {&r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, r->dueFrom, r->startTime};
    }
    default: {
      auto* r = entry.As<RepeatRecord>();
      return {&r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, nullptr, r->firstDate, r->startTime};
    }
  }
}

int KindFlag(const StoredEntry& entry) {
  int16_t type = entry.type() == kRepeatType ? OccurrenceType(entry.As<RepeatRecord>()->entryKind) : entry.type();
  return type == kScheduleType ? kAlarmOfSchedules : type == kPeriodScheduleType ? kAlarmOfPeriods : kAlarmOfToDos;
}

bool IsPeriodEntry(const StoredEntry& entry) {
  return entry.type() == kPeriodScheduleType ||
         (entry.type() == kRepeatType && entry.As<RepeatRecord>()->entryKind == kRepeatOfPeriods);
}

bool HasStartTime(const StoredEntry& entry) {
  StoredEntry copy = entry;
  return !IsPeriodEntry(entry) && HasTime(FieldsOf(copy).start);
}

// A master and every occurrence take the alarm in one run.
bool StoreSeries(StoredEntry& master, const CAlarmSetting& alarm, RecKey soundKey) {
  RecordChangeSet changes;
  ApplyAlarm(master, alarm, soundKey);
  if (changes.Rewrite(kRepeatType, master.data(), master.size()) != kRecordDone) return false;
  std::vector<StoredEntry> occurrences = FindOccurrences(*master.As<RepeatRecord>());
  for (StoredEntry& occurrence : occurrences) {
    ApplyAlarm(occurrence, alarm, soundKey);
    if (changes.Rewrite(occurrence.type(), occurrence.data(), occurrence.size()) != kRecordDone) return false;
  }
  changes.Commit();
  SetSynchroInf(master.data(), kRepeatType, 0, 4, 0);
  for (const StoredEntry& occurrence : occurrences) SetSynchroInf(occurrence.data(), occurrence.type(), 0, 4, 0);
  return true;
}

}  // namespace

CAlarmSetting AlarmOf(const StoredEntry& entry) {
  StoredEntry copy = entry;
  AlarmFields fields = FieldsOf(copy);
  CAlarmSetting alarm;
  RecKey soundKey;
  std::memcpy(&soundKey, fields.soundKey, sizeof soundKey);
  alarm.ReadSoundFile(&soundKey);
  alarm.Set(*fields.on, *fields.unit, *fields.amount, alarm.GetSoundPath());
  return alarm;
}

void ApplyAlarm(StoredEntry& entry, const CAlarmSetting& alarm, RecKey soundKey) {
  AlarmFields fields = FieldsOf(entry);
  *fields.on = alarm.IsOn();
  *fields.unit = IsPeriodEntry(entry) && alarm.IsOn() == 1 ? kAlarmDays : alarm.GetUnit();
  *fields.amount = alarm.GetAmount();
  std::memcpy(fields.soundKey, &soundKey, sizeof soundKey);
  if (fields.moment != nullptr) {
    CAlarmSetting counted = alarm;
    counted.Set(alarm.IsOn(), *fields.unit, alarm.GetAmount(), "");
    AlarmMoment moment;
    counted.CalcAlarmTime(&moment, fields.date, HasTime(fields.start) ? &fields.start : nullptr);
    std::memcpy(fields.moment, &moment, sizeof moment);
  }
}

int EditEntryAlarm(CWnd* parent, int16_t type, RecKey key) {
  StoredEntry entry = StoredEntry::Read(type, key);
  if (entry.empty()) return 0;
  CAlarmSetting alarm = AlarmOf(entry);
  CAlarmDlg dialog(&alarm, HasStartTime(entry) ? kAlarmAllUnits : kAlarmDaysOnly, parent);
  if (dialog.DoModal() != IDOK) return 0;
  // An entry of a group changes only with the group's password.
  if (!ConfirmGroupAccess(ViewFrameWindow(), entry.division(), entry.division())) return 0;

  RecKey soundKey;
  std::memcpy(&soundKey, FieldsOf(entry).soundKey, sizeof soundKey);
  if (alarm.WriteSoundFile(&soundKey, alarm.GetSoundPath(), entry.division()) != kRecordDone) return 0;
  if (type == kRepeatType) return StoreSeries(entry, alarm, soundKey) ? KindFlag(entry) : 0;

  ApplyAlarm(entry, alarm, soundKey);
  if (IsRecordKeySet(entry.repeatKey())) {
    if (!DetachOccurrence(entry)) return 0;
  } else if (RewriteDBRecord(type, entry.data(), entry.size()) != kRecordDone) {
    return 0;
  }
  SetSynchroInf(entry.data(), type, 0, 4, 0);
  return KindFlag(entry);
}

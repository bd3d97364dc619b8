// A record moved or copied to another day, as the screens' drops do it: the one change of
// the screens that keeps a step of undo.
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/pda_marks.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"
#include "schedule/view/group_access.h"
#include "util/alarm/alarm_setting.h"
#include "util/records/stored_entry.h"

namespace {

constexpr char kWarningCaption[] = "警告";
constexpr char kConfirmCaption[] = "確認";
constexpr char kLeaveScheduleRepeat[] = "繰り返し設定を解除したスケジュールデータとなりますがよろしいですか？";
constexpr char kLeavePeriodRepeat[] = "繰り返し設定を解除した期間スケジュールデータとなりますがよろしいですか？";
constexpr char kLeaveToDoRepeat[] = "繰り返し設定を解除したToDoデータとなりますがよろしいですか？";
constexpr char kRepeatNotCopied[] = "繰り返しﾃﾞｰﾀはｺﾋﾟｰすることはできません。";

// A missing date counts as in range, so a to-do without a due date can still be moved.
bool InScheduleYears(const RecordDate& date) { return !HasDate(date) || IsScheduleYear(date.year); }

// Goes through day numbers so that month and year ends carry over: 30 June plus 5 days is 5 July.
// A missing date stays missing.
RecordDate Shifted(const RecordDate& date, int32_t days) {
  return HasDate(date) ? RecordDateOfDayNumber(DayNumberOf(date) + days) : date;
}

// Sets the entry's dates so that its first day is `day`, keeping its length, and its alarm
// moment after them; false when a date would leave 1988 to 2031.
bool MoveDates(StoredEntry* entry, const RecordDate& day, const RecordTime* start, const RecordTime* end,
               const RecordDate* lastDay) {
  // Days from the old first day to the new one, negative for a move back. A period of 10 to 12
  // June dropped on 15 June has a shift of 5 and ends on 17 June, unless lastDay sets the end.
  int32_t shift = DayNumberOf(day) - DayNumberOf(entry->firstDate());
  CAlarmSetting alarm;
  switch (entry->type()) {
    case kScheduleType: {
      auto* schedule = entry->As<ScheduleRecord>();
      schedule->date = day;
      // Both times must be given; with only one of them the schedule keeps its stored times.
      if (start != nullptr && end != nullptr) {
        schedule->startTime = *start;
        schedule->endTime = *end;
      }
      // The sound is looked up through a local copy of the key, so the entry's own key stays as
      // stored. Set has to come before CalcAlarmTime, which works from the settings it leaves in
      // the alarm.
      RecKey sound = schedule->soundKey;
      alarm.Set(schedule->alarmOn, schedule->alarmUnit, schedule->alarmAmount, alarm.ReadSoundFile(&sound));
      RecordTime start = schedule->startTime;
      alarm.CalcAlarmTime(&schedule->alarmMoment, day, &start);
      return true;
    }
    case kPeriodScheduleType: {
      auto* period = entry->As<PeriodScheduleRecord>();
      RecordDate end = lastDay != nullptr ? *lastDay : Shifted(period->endDate, shift);
      if (!InScheduleYears(end) || DayNumberOf(end) < DayNumberOf(day)) return false;
      period->startDate = day;
      period->endDate = end;
      RecKey sound = period->soundKey;
      alarm.Set(period->alarmOn, period->alarmUnit, period->alarmAmount, alarm.ReadSoundFile(&sound));
      alarm.CalcAlarmTime(&period->alarmMoment, day, nullptr);
      return true;
    }
    case kTodoType: {
      auto* todo = entry->As<ToDoRecord>();
      RecordDate state = Shifted(todo->stateDate, shift);
      RecordDate due = Shifted(todo->dueTo, shift);
      // Both shifted dates are checked before a field is written, so a refused move leaves the
      // to-do's dates as they were.
      if (!InScheduleYears(state) || !InScheduleYears(due)) return false;
      todo->dueFrom = day;
      todo->stateDate = state;
      todo->dueTo = due;
      RecKey sound = todo->soundKey;
      alarm.Set(todo->alarmOn, todo->alarmUnit, todo->alarmAmount, alarm.ReadSoundFile(&sound));
      RecordTime start = todo->startTime;
      alarm.CalcAlarmTime(&todo->alarmMoment, day, &start);
      return true;
    }
    default: return false;
  }
}

WPARAM FlagOf(int16_t type) {
  return type == kScheduleType ? kSchedulesChanged : type == kPeriodScheduleType ? kPeriodsChanged : kToDosChanged;
}

}  // namespace

// Works in two stages: checks and questions on the entry as read, which can end the call with
// nothing written, then the write, whose result decides the return value. The start and end times
// matter only for schedules, and lastDay only for period schedules.
BOOL CMainWnd::MoveRecordToDate(int16_t type, const RecKey& key, CTime date, BOOL copy, const RecordTime* start,
                                const RecordTime* end, const RecordDate* lastDay) {
  if (type != kScheduleType && type != kPeriodScheduleType && type != kTodoType) return FALSE;
  RecordDate day = {uint16_t(date.GetYear()), uint16_t(date.GetMonth()), uint16_t(date.GetDay())};
  if (!IsScheduleYear(day.year)) return FALSE;
  HGLOBAL stored = ReadRecordBlock(type, key);
  if (stored == 0) return FALSE;
  StoredEntry entry = StoredEntry::FromBytes(type, GlobalLock(stored), GlobalSize(stored));
  GlobalUnlock(stored);
  // Exits between the read and the write go through here, since the block belongs to this method
  // until it is freed or handed to an undo slot.
  auto refuse = [&] {
    GlobalFree(stored);
    return FALSE;
  };
  // A set repeat key marks the entry as part of a repeat: it cannot be copied, and a move takes it
  // out of the repeat once the user agrees.
  bool member = IsRecordKeySet(entry.repeatKey());
  if (member && copy) {
    MessageBoxA(m_hWnd, kRepeatNotCopied, kWarningCaption, MB_OK | MB_ICONEXCLAMATION);
    return refuse();
  }
  // The host may ask for the division's password; only then is the user asked about the repeat.
  if (!ConfirmGroupAccess(m_hWnd, entry.division())) return refuse();
  if (member) {
    const char* question = type == kScheduleType         ? kLeaveScheduleRepeat
                           : type == kPeriodScheduleType ? kLeavePeriodRepeat
                                                         : kLeaveToDoRepeat;
    if (MessageBoxA(m_hWnd, question, kConfirmCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return refuse();
  }
  if (!MoveDates(&entry, day, start, end, lastDay)) return refuse();
  entry.SetRepeatKey(RecKey{});

  CSchedApp& app = SchedApp();
  // Runs before the undo block or the new key is stored below, so that it cannot release what this
  // change leaves behind.
  app.FreeBuffers();
  int result;
  if (copy) {
    RecKey newKey{};
    if (!MakeNewRecKey(type, &newKey, int(entry.division()), nullptr, nullptr)) return refuse();
    entry.SetKey(newKey);
    // Set before the write, so that the mark is stored with the record.
    SetSynchroInf(entry.data(), type, 0, kSynchroNew, 0);
    result = WriteDBRecord(type, entry.data(), entry.size());
    if (result == kRecordDone) {
      RecKey& created = type == kScheduleType ? app.m_newSchedule : type == kPeriodScheduleType ? app.m_newPeriod : app.m_newToDo;
      created = entry.key();
    }
    GlobalFree(stored);
  } else {
    SetSynchroInf(entry.data(), type, 0, kSynchroChanged, 0);
    result = RewriteDBRecord(type, entry.data(), entry.size());
    if (result == kRecordDone) {
      HGLOBAL& undo = type == kScheduleType ? app.m_undoSchedule : type == kPeriodScheduleType ? app.m_undoPeriod : app.m_undoToDo;
      // The undo slot takes over the block read before the change, so it is not freed on this
      // path.
      undo = stored;
    } else {
      GlobalFree(stored);
    }
  }
  // The screens and the alarm are updated after a failed write too; only the return value tells
  // the caller of it.
  BroadcastRecordsChanged();
  UpdateAlarm(FlagOf(type));
  return result == kRecordDone ? TRUE : FALSE;
}

// The record is read before it is deleted, both for its division and because the block read
// becomes the undo step. A refused group check leaves the record in place.
BOOL CMainWnd::ThrowRecordAway(int16_t type, const RecKey& key) {
  HGLOBAL stored = ReadRecordBlock(type, key);
  if (stored == 0) return FALSE;
  StoredEntry entry = StoredEntry::FromBytes(type, GlobalLock(stored), GlobalSize(stored));
  GlobalUnlock(stored);
  if (entry.empty() || !ConfirmGroupAccess(m_hWnd, entry.division())) {
    GlobalFree(stored);
    return FALSE;
  }
  ::SendMessageA(m_hWnd, WM_MAIN_TRASHED, 0, 0);
  CSchedApp& app = SchedApp();
  app.FreeBuffers();
  int result = DeleteDBRecord(type, &key);
  // Success here is a positive result, not kRecordDone as for the writes.
  if (result > 0) {
    HGLOBAL& undo = type == kScheduleType ? app.m_undoSchedule : type == kPeriodScheduleType ? app.m_undoPeriod : app.m_undoToDo;
    undo = stored;
  } else {
    GlobalFree(stored);
  }
  BroadcastRecordsChanged();
  UpdateAlarm(FlagOf(type));
  return result > 0 ? TRUE : FALSE;
}

BOOL CMainWnd::ToggleRecordMark(int16_t type, const RecKey& key) {
  StoredEntry entry = StoredEntry::Read(type, key);
  if (entry.empty()) return FALSE;
  EntryTrailer* trailer = type == kScheduleType         ? &entry.As<ScheduleRecord>()->trailer
                          : type == kPeriodScheduleType ? &entry.As<PeriodScheduleRecord>()->trailer
                          : type == kTodoType           ? &entry.As<ToDoRecord>()->trailer
                                                        : nullptr;
  if (trailer == nullptr) return FALSE;
  // A reference into the entry, so the flip changes the bytes written back below. Any nonzero
  // value becomes 0, and 0 becomes 1.
  uint16_t& mark = trailer->screenState[1];
  mark = mark != 0 ? 0 : 1;
  int result = RewriteDBRecord(type, entry.data(), entry.size());
  BroadcastRecordsChanged();
  return result == kRecordDone ? TRUE : FALSE;
}

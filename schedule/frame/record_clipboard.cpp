// The record clipboard: one whole schedule, period schedule or to-do as stored, under a format
// of its own, pasted as a new record on the current date. A block from the clipboard may come
// from any program that registers the same names, so its size is checked against the record's
// before a byte of it is used.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/pda_marks.h"
#include "data/store/record_write.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/clipboard.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"
#include "schedule/view/group_access.h"
#include "util/records/stored_entry.h"

namespace {

// Copies one selected record to the clipboard as its stored bytes and pastes it back as a new
// record. Copying picks the registered format by record type. Pasting runs each block through the
// size check, asks for access to its division, issues a new key, moves the dates to the current
// date where the target panel calls for it, recalculates the alarm and writes the record. The new
// key is kept in the application object, where undo finds it, and the change flags gathered on the
// way go to the alarm update. The paste methods need the clipboard open, which the paste command
// sees to.
constexpr char kWarningCaption[] = "警告";
constexpr char kOverlapEnd[] = "重複しています。";

// The group table of the data-file preferences: count, block of 90-byte entries.
constexpr size_t kGroupCountOffset = 3812;
// This offset is not a multiple of 4, so the handle is read with memcpy instead of through a
// pointer.
constexpr size_t kGroupTableOffset = 3814;
constexpr size_t kGroupEntrySize = 90;
constexpr size_t kGroupDeletedOffset = 12;
constexpr size_t kGroupShownOffset = 76;

// A copy of the clipboard's block of a format as a record of `type`; empty when the format is
// not there or the block is not exactly one record: its fixed part, its subject and the two
// zero bytes that end it.
StoredEntry ClipboardRecord(UINT format, int16_t type) {
  // The handle still belongs to the clipboard: it is locked and read here but never freed.
  HANDLE block = GetClipboardData(format);
  if (block == 0) return {};
  size_t size = GlobalSize(block);
  size_t fixed = EntryFixedSize(type);
  // The bounds come first, because the subject scan below starts at fixed - 2 and relies on the
  // block reaching that far.
  if (size < fixed || size > fixed + kMaxSubjectBytes) return {};
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes == nullptr) return {};
  // The record's own length: its fixed part and the bytes of its subject.
  size_t subject = fixed - 2;
  // The fixed size already counts the two closing bytes, so the subject starts at fixed - 2. A
  // 5-byte subject needs a block of fixed + 5 bytes. A block with no zero after the subject start
  // gives a length of size - fixed + 2, which makes the sum size + 2 and fails the test.
  bool whole = size == fixed + strnlen(bytes + subject, size - subject);
  StoredEntry entry = whole ? StoredEntry::FromBytes(type, bytes, size) : StoredEntry{};
  GlobalUnlock(block);
  return entry;
}

// The fields every pasted record loses: source key, the word after the alarm moment, the PDA
// origin and the synchronisation bytes.
template <class Record>
void ClearCopiedState(Record* record) {
  record->pdaOrigin = 0;
  std::memset(record->zero14, 0, sizeof record->zero14);
  record->trailer.screenState[0] = 0;
  std::memset(record->trailer.zero, 0, sizeof record->trailer.zero);
  // Without its repeat key the pasted record stands alone and is not tied to the series its
  // original came from.
  record->repeatKey = RecKey{};
}

// The new key is made for the division the entry already carries. On failure the entry keeps its
// old key and must not be written, as that key belongs to the copied record.
bool IssueKey(int16_t type, StoredEntry* entry) {
  RecKey key{};
  if (!MakeNewRecKey(type, &key, int(entry->division()), nullptr, nullptr)) return false;
  entry->SetKey(key);
  return true;
}

RecordDate DateOf(CTime time) { return {uint16_t(time.GetYear()), uint16_t(time.GetMonth()), uint16_t(time.GetDay())}; }

// A record without a date keeps having none, whatever the shift. Going through day numbers carries
// over month ends: 30 April shifted by 4 is 4 May.
RecordDate Shifted(const RecordDate& date, int32_t days) {
  return HasDate(date) ? RecordDateOfDayNumber(DayNumberOf(date) + days) : date;
}

bool InScheduleYears(const RecordDate& date) { return IsScheduleYear(date.year); }

// Whether a found schedule of a server division is left out of the overlap check: its group
// is deleted or not shown.
bool HiddenServerSchedule(DWORD division) {
  if (!IsServerDivision(int(division))) return false;
  const char* prefs = static_cast<const char*>(GetDataPrefsPtr());
  if (prefs == nullptr) return false;
  uint16_t count;
  HGLOBAL table;
  std::memcpy(&count, prefs + kGroupCountOffset, sizeof count);
  std::memcpy(&table, prefs + kGroupTableOffset, sizeof table);
  if (table == 0) return false;
  // The stored count is not relied on alone: a count of 20 with a block of 900 bytes walks 900 /
  // 90 = 10 entries.
  count = uint16_t(std::min<size_t>(count, GlobalSize(table) / kGroupEntrySize));
  const char* entries = static_cast<const char*>(GlobalLock(table));
  bool hidden = false;
  for (uint16_t i = 0; entries != nullptr && i < count; ++i) {
    const char* entry = entries + i * kGroupEntrySize;
    DWORD id;
    uint16_t deleted;
    std::memcpy(&id, entry, sizeof id);
    std::memcpy(&deleted, entry + kGroupDeletedOffset, sizeof deleted);
    // The first entry with the division's id decides. A division that is not in the table counts
    // as shown, as does one whose table can't be read.
    if (id == division) {
      hidden = deleted != 0 || entry[kGroupShownOffset] == 0;
      break;
    }
  }
  GlobalUnlock(table);
  return hidden;
}

// The warning text of the schedules of the current date that the pasted one overlaps; empty
// when none does.
std::string OverlapText(const ScheduleRecord* pasted, CTime date) {
  // The search covers the current date alone, with the pasted record's times and not its stored
  // date, because the paste will replace that date.
  RecordQuery query{};
  query.from = query.to = DateOf(date);
  query.startTime = pasted->startTime;
  query.endTime = pasted->endTime;
  std::string text;
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kScheduleType, DATE_FND, &query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kScheduleType, NEXT_FND, &query, &count, 0, 0, 0)) {
    StoredEntry other = StoredEntry::FromBytes(kScheduleType, GlobalLock(found), GlobalSize(found));
    GlobalUnlock(found);
    // The found block is given back before the next search, so the text below has to be built from
    // the entry made above and not from the block.
    GlobalFree(found);
    const auto* schedule = other.As<ScheduleRecord>();
    if (HiddenServerSchedule(schedule->division)) continue;
    // Schedules that only touch do not overlap.
    if (schedule->startTime == pasted->endTime || schedule->endTime == pasted->startTime) continue;
    char line[1400];
    std::snprintf(line, sizeof line, "%d.%d.%d %.2d:%.2d～%.2d:%.2d の %s と\r\n", date.GetYear(), date.GetMonth(),
                  date.GetDay(), schedule->startTime.hour, schedule->startTime.minute, schedule->endTime.hour,
                  schedule->endTime.minute, schedule->subject);
    text += line;
  }
  // The closing phrase follows the last listed schedule once, and an empty text stays empty so
  // that the caller asks nothing.
  if (!text.empty()) text += kOverlapEnd;
  return text;
}

CString SoundPathOf(RecKey key) {
  CAlarmSetting alarm;
  return alarm.ReadSoundFile(&key);
}

}  // namespace

// Puts the first selected line's record on the clipboard. With no selection it returns before
// EmptyClipboard, so what was there is kept.
void CMainWnd::OnEditCopy() {
  CWnd* list = GetSelectionList(0);
  std::vector<int> lines = SelectedLines(list);
  if (lines.empty()) return;
  if (!OpenClipboard(m_hWnd)) return;
  EmptyClipboard();
  int16_t type = LineRecordType(LineText(list, lines[0]));
  UINT format = type == kScheduleType ? m_scheduleFormat
                : type == kPeriodScheduleType ? m_periodFormat
                : type == kTodoType ? m_toDoFormat
                                     : 0;
  if (format != 0) {
    // The record is read anew from the store by its key, so the clipboard gets the whole stored
    // block and not the list's own copy.
    HGLOBAL record = ReadRecordBlock(type, KeyOfBlock(LineRecord(list, lines[0])));
    // A successful SetClipboardData hands the block to the system, which then owns it; only a
    // refused block is freed here.
    if (record != 0 && SetClipboardData(format, record) == 0) GlobalFree(record);
  }
  CloseClipboard();
}

// TRUE lets the paste go on to the next record kind, and also covers a clipboard without a
// schedule. FALSE ends the whole paste: access refused, the overlap warning declined or no key
// issued.
BOOL CMainWnd::PasteSchedule(HWND focus, WPARAM* flags) {
  StoredEntry entry = ClipboardRecord(m_scheduleFormat, kScheduleType);
  if (entry.empty()) return TRUE;
  if (!ConfirmGroupAccess(m_hWnd, entry.division())) return FALSE;
  auto* schedule = entry.As<ScheduleRecord>();
  CTime date = SchedApp().GetCurrentDate();
  // A schedule without an end time has no span to compare, so the overlap check is left out for
  // it.
  if (ReadPrefs(GetDataPrefsPtr(), screen_prefs::kOverlapCheck) != 0 && HasTime(schedule->endTime)) {
    std::string overlaps = OverlapText(schedule, date);
    if (!overlaps.empty() &&
        MessageBoxA(focus, overlaps.c_str(), kWarningCaption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
      return FALSE;
    }
  }
  if (!IssueKey(kScheduleType, &entry)) return FALSE;
  schedule = entry.As<ScheduleRecord>();
  // The date is set before the alarm is calculated, because the alarm moment is counted from it.
  schedule->date = DateOf(date);
  ClearCopiedState(schedule);
  CAlarmSetting alarm;
  alarm.Set(schedule->alarmOn, schedule->alarmUnit, schedule->alarmAmount, SoundPathOf(schedule->soundKey));
  alarm.CalcAlarmTime(&schedule->alarmMoment, schedule->date, &schedule->startTime);
  SetSynchroInf(entry.data(), kScheduleType, 0, kSynchroNew, 0);
  if (WriteDBRecord(kScheduleType, entry.data(), entry.size()) == kRecordDone) {
    // Undo deletes the record named here, so the key is stored only once the write has succeeded.
    SchedApp().m_newSchedule = entry.key();
    *flags |= kSchedulesChanged;
  }
  return TRUE;
}

// Moves the period so that it starts on the current date and keeps its length. Results are as in
// PasteSchedule, but there is no overlap check.
BOOL CMainWnd::PastePeriod(WPARAM* flags) {
  StoredEntry entry = ClipboardRecord(m_periodFormat, kPeriodScheduleType);
  if (entry.empty()) return TRUE;
  if (!ConfirmGroupAccess(m_hWnd, entry.division())) return FALSE;
  if (!IssueKey(kPeriodScheduleType, &entry)) return FALSE;
  auto* period = entry.As<PeriodScheduleRecord>();
  RecordDate start = DateOf(SchedApp().GetCurrentDate());
  // The length is taken before the dates are overwritten. 3 to 7 April gives 4, so a paste on 10
  // April ends on 14 April. A period lacking either date gets length 0 and ends on the day it
  // starts.
  int32_t length = HasDate(period->endDate) && HasDate(period->startDate)
                       ? DayNumberOf(period->endDate) - DayNumberOf(period->startDate)
                       : 0;
  RecordDate end = Shifted(start, length);
  // A start inside the supported years is not enough: a period pasted on 30 December 2031 with
  // length 4 would end in 2032 and is refused.
  if (!InScheduleYears(start) || !InScheduleYears(end)) return FALSE;
  period->startDate = start;
  period->endDate = end;
  ClearCopiedState(period);
  CAlarmSetting alarm;
  alarm.Set(period->alarmOn, period->alarmUnit, period->alarmAmount, SoundPathOf(period->soundKey));
  alarm.CalcAlarmTime(&period->alarmMoment, period->startDate, nullptr);
  SetSynchroInf(entry.data(), kPeriodScheduleType, 0, kSynchroNew, 0);
  if (WriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()) == kRecordDone) {
    SchedApp().m_newPeriod = entry.key();
    *flags |= kPeriodsChanged;
  }
  return TRUE;
}

// With keepDates the record keeps its dates and its alarm moment. Otherwise it moves to the
// current date, and its alarm is calculated again from the moved dates.
BOOL CMainWnd::PasteToDo(bool keepDates, WPARAM* flags) {
  StoredEntry entry = ClipboardRecord(m_toDoFormat, kTodoType);
  if (entry.empty()) return TRUE;
  if (!ConfirmGroupAccess(m_hWnd, entry.division())) return FALSE;
  RecKey cleared = entry.key();
  cleared.word[0] = 0;
  entry.SetKey(cleared);
  if (!IssueKey(kTodoType, &entry)) return FALSE;
  auto* todo = entry.As<ToDoRecord>();
  if (!keepDates) {
    RecordDate today = DateOf(SchedApp().GetCurrentDate());
    // A finished to-do only has its state date moved; its due dates stay where they were.
    if (todo->finished != 0) {
      todo->stateDate = today;
    } else {
      // The due dates keep their distance from the state date. State date the 10th, due the 12th
      // to the 15th, pasted on the 20th: the shift is 10 and the due dates become the 22nd and the
      // 25th. Without a state date the shift is 0.
      int32_t shift = HasDate(todo->stateDate) ? DayNumberOf(today) - DayNumberOf(todo->stateDate) : 0;
      todo->stateDate = today;
      todo->dueFrom = Shifted(todo->dueFrom, shift);
      todo->dueTo = Shifted(todo->dueTo, shift);
    }
    // A to-do may lack due dates, so only those present are tested.
    if (!InScheduleYears(todo->stateDate) || (HasDate(todo->dueFrom) && !InScheduleYears(todo->dueFrom)) ||
        (HasDate(todo->dueTo) && !InScheduleYears(todo->dueTo))) {
      return FALSE;
    }
    CAlarmSetting alarm;
    alarm.Set(todo->alarmOn, todo->alarmUnit, todo->alarmAmount, SoundPathOf(todo->soundKey));
    alarm.CalcAlarmTime(&todo->alarmMoment, todo->dueFrom, &todo->startTime);
  }
  ClearCopiedState(todo);
  SetSynchroInf(entry.data(), kTodoType, 0, kSynchroNew, 0);
  if (WriteDBRecord(kTodoType, entry.data(), entry.size()) == kRecordDone) {
    SchedApp().m_newToDo = entry.key();
    *flags |= kToDosChanged;
  }
  return TRUE;
}

// The focus chooses the route: the to-do panel takes just a to-do with its dates kept, while a
// schedule panel tries the three kinds in turn and stops at the first FALSE.
void CMainWnd::OnEditPaste() {
  // The earlier undo step is dropped before the paste methods store the keys of the new one.
  SchedApp().FreeBuffers();
  HWND focus = ::GetFocus();
  if (!OpenClipboard(m_hWnd)) return;
  WPARAM flags = 0;
  bool ended = false;
  if (FocusInside(&m_toDoPanel)) {
    PasteToDo(true, &flags);
  } else if (FocusInside(&m_dayPanel) || FocusInside(&m_weekPanel) || FocusInside(&m_monthPanel) ||
             FocusInside(&m_yearPanel)) {
    // The order of the calls matters, as || skips the remaining kinds once one of them returns
    // FALSE.
    ended = !PasteSchedule(focus, &flags) || !PastePeriod(&flags) || !PasteToDo(false, &flags);
  }
  CloseClipboard();
  if (ended) return;
  BroadcastRecordsChanged();
  UpdateAlarm(flags);
}

// Follows the routes of OnEditPaste: a schedule panel accepts any of the three formats, the to-do
// panel only a to-do.
void CMainWnd::OnUpdateEditPaste(CCmdUI* ui) {
  bool schedulePanels = FocusInside(&m_dayPanel) || FocusInside(&m_weekPanel) || FocusInside(&m_monthPanel) ||
                        FocusInside(&m_yearPanel);
  bool any = IsClipboardFormatAvailable(m_scheduleFormat) || IsClipboardFormatAvailable(m_periodFormat) ||
             IsClipboardFormatAvailable(m_toDoFormat);
  ui->Enable((schedulePanels && any) || (FocusInside(&m_toDoPanel) && IsClipboardFormatAvailable(m_toDoFormat)));
}

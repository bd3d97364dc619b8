#include "schedule/view/record_list_loader.h"

#include <cstring>
#include <ctime>
#include <optional>

#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/link_list.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/live_links.h"
#include "util/records/repeat_rule.h"

namespace {

// Find types of the data library.
constexpr int16_t kDateFind = 1;
constexpr int16_t kRepeatKindFind = 4;
constexpr int16_t kNextFind = 99;

#pragma pack(push, 1)
// The argument of a find of repeat masters by entry kind and repeat kind.
struct RepeatKindQuery {
  uint16_t entryKind;
  uint16_t repeatKind;
  HGLOBAL divisions;
  int32_t category;  // -1: any
  uint32_t leaveOutSecret;
};
#pragma pack(pop)
static_assert(sizeof(RepeatKindQuery) == 16);
static_assert(offsetof(RepeatKindQuery, divisions) == 4 && offsetof(RepeatKindQuery, leaveOutSecret) == 12);

time_t MomentOf(const RecordDate& date, int hour, int minute, int second) {
  return CTime(date.year, date.month, date.day, hour, minute, second).GetTime();
}

}  // namespace

bool DailyToDoListedAt(const RepeatRecord* master, time_t now, uint32_t* minuteMarks) {
  if (HasDate(master->rangeStart) && now < MomentOf(master->rangeStart, 0, 0, 0)) return false;
  if (HasDate(master->rangeEnd) && now > MomentOf(master->rangeEnd, 23, 59, 59)) return false;
  if (!HasTime(master->startTime)) return true;
  const RecordDate today = ToRecordDate(LocalDateOf(now));
  if (now > MomentOf(today, master->endTime.hour, master->endTime.minute, 59)) return false;
  const CTime clock(now);
  const int minute = clock.GetHour() * 60 + clock.GetMinute();
  const int start = master->startTime.hour * 60 + master->startTime.minute;
  const int end = master->endTime.hour * 60 + master->endTime.minute;
  if (minute < start) MarkMinute(minuteMarks, start);
  if (minute < end + 1) MarkMinute(minuteMarks, end + 1);
  return MomentOf(today, master->startTime.hour, master->startTime.minute, 0) <= now;
}

void MarkMinute(uint32_t* minuteMarks, int minute) {
  if (minuteMarks == nullptr || minute < 0 || minute >= kMinuteMarkWords * 32) return;
  minuteMarks[minute / 32] |= 1u << (minute % 32);
}

bool IsMinuteMarked(const uint32_t* minuteMarks, int minute) {
  if (minute < 0 || minute >= kMinuteMarkWords * 32) return false;
  return (minuteMarks[minute / 32] & (1u << (minute % 32))) != 0;
}

bool MarkedMinuteHasCome(const uint32_t* minuteMarks) {
  const CTime now = CTime::GetCurrentTime();
  const int present = now.GetHour() * 60 + now.GetMinute();
  for (int minute = 0; minute <= present; ++minute)
    if (IsMinuteMarked(minuteMarks, minute)) return true;
  return false;
}

HGLOBAL CRecordListLoader::MakeDivisionList() { return CRecordUtil().GetVisibleDivisions(); }

void CRecordListLoader::LoadPeriodSchedules(CListBox* list, CTime from, CTime to) {
  list->ResetContent();
  CRecordUtil util;
  RecordQuery query{};
  util.InitRecordQuery(&query, from.GetTime(), to.GetTime());
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kPeriodScheduleType, kDateFind, &query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kPeriodScheduleType, kNextFind, &query, &count, 0, 0, 0)) {
    CString key;
    {
      LockedBlock block(found);
      if (const auto* period = block.As<PeriodScheduleRecord>()) key = util.FormatPeriodSortKey(period);
    }
    if (key.IsEmpty()) {
      GlobalFree(found);
      continue;
    }
    int line = list->AddString(key);
    if (line < 0) {
      GlobalFree(found);
      continue;
    }
    list->SetItemData(line, DWORD_PTR(found));
  }
  if (query.divisions != 0) GlobalFree(query.divisions);
}

std::vector<HGLOBAL> CRecordListLoader::ReadRepeatingToDos(CTime date, HGLOBAL divisions, int hideSecret,
                                                           uint32_t* minuteMarks) {
  std::vector<HGLOBAL> masters;
  const time_t now = ClockSeconds();
  if (date.GetTime() != MomentOf(ToRecordDate(LocalDateOf(now)), 0, 0, 0)) return masters;
  RepeatKindQuery query{kRepeatOfToDos, kRepeatDailyToDo, divisions, -1, uint32_t(hideSecret)};
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kRepeatType, kRepeatKindFind, &query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kRepeatType, kNextFind, &query, &count, 0, 0, 0)) {
    bool listed = false;
    {
      LockedBlock block(found);
      const auto* master = block.As<RepeatRecord>();
      listed = master != nullptr && DailyToDoListedAt(master, now, minuteMarks);
    }
    if (listed) {
      masters.push_back(found);
    } else {
      GlobalFree(found);
    }
  }
  return masters;
}

void CRecordListLoader::AddRepeatingToDoLine(CListBox* list, HGLOBAL found) {
  CRecordUtil util;
  CString text;
  int category = -1;
  int person = -1;
  {
    LockedBlock block(found);
    const auto* master = block.As<RepeatRecord>();
    text = util.FormatRepeatToDoSortKey(master, 1, -1) + "R";
    category = util.FindCategoryIndex(kToDoKind, master->group, 1);
    char name[sizeof master->person + 1] = {};
    std::memcpy(name, master->person, sizeof master->person);
    person = util.FindOrAddPerson(name);
  }
  util.AddSortedListLine(reinterpret_cast<void*>(uintptr_t(found)), list, text, category + 1, person + 1);
}

void CRecordListLoader::LoadRepeatingToDos(CListBox* list, CTime date, HGLOBAL divisions, int hideSecret,
                                           uint32_t* minuteMarks) {
  for (HGLOBAL found : ReadRepeatingToDos(date, divisions, hideSecret, minuteMarks)) AddRepeatingToDoLine(list, found);
}

void CRecordListLoader::MarkLinkedLines(CListBox* list, CLiveLinks* shared) {
  std::optional<CLiveLinks> own;
  CLiveLinks& links = shared != nullptr ? *shared : own.emplace();
  for (int i = 0; i < list->GetCount(); ++i) {
    DWORD_PTR data = list->GetItemData(i);
    if (data == 0 || data == DWORD_PTR(LB_ERR)) continue;
    CString text;
    list->GetText(i, text);
    // A repeating to-do's line holds its master, which has no links of its own: its key is
    // not a to-do's.
    if (text.IsEmpty() || EndsWithChar(text, 'R')) continue;
    uint16_t ownerType = text.GetAt(0) == '1' ? 1 : text.GetAt(0) == '2' ? 2 : 3;
    RecKey key{};
    {
      LockedBlock block{HGLOBAL(data)};
      if (block.size() < sizeof key) continue;
      std::memcpy(&key, block.data(), sizeof key);
    }
    if (!links.Has(ownerType, key)) continue;
    // The record copy moves to the new line: the old line lets go of it first.
    list->SetItemData(i, 0);
    list->DeleteString(UINT(i));
    int line = list->InsertString(i, text + "L");
    list->SetItemData(line, data);
  }
}

// The entries a schedule page prints, read for its range and its divisions and kept as copies
// in display order.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/locked_block.h"
#include "schedule/print/print_finds.h"
#include "schedule/print/schedule_print_page.h"
#include "schedule/records/record_util.h"
#include "schedule/view/record_list_loader.h"

// One DWORD per element goes into the block, the closing 0 included, because the list ends at that
// 0 and carries no count. The result is 0 when memory runs out; otherwise the caller frees it.
HGLOBAL DivisionBlock(const std::vector<int>& divisions) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, divisions.size() * sizeof(DWORD));
  if (block == 0) return 0;
  auto* ids = static_cast<DWORD*>(GlobalLock(block));
  for (size_t i = 0; i < divisions.size(); ++i) ids[i] = DWORD(divisions[i]);
  GlobalUnlock(block);
  return block;
}

// Keeps keys_ and records_ in step: the entry at i in keys_ stands at base_ + i in records_. Equal
// keys go behind those already there, so ties keep the order in which they were read. With keys
// "a", "b", "b", a further "b" gets index 3. An entry is dropped when its copy cannot be
// allocated.
void SortedRecords::Insert(const CString& key, const void* bytes, size_t size) {
  void* copy = std::malloc(size + 1);
  if (copy == nullptr) return;
  std::memcpy(copy, bytes, size);
  static_cast<char*>(copy)[size] = '\0';
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key,
                             [](const CString& k, const CString& e) { return std::strcmp(k, e) < 0; });
  // The index is taken from `at` before keys_ grows, since the insert below may move the vector's
  // storage and end the iterator.
  records_.InsertAt(base_ + int(at - keys_.begin()), copy);
  keys_.insert(at, key);
}

// The copies come from std::malloc in Insert, so std::free releases them. The drawing passes call
// this before they collect again, or the last day's entries would be drawn a second time.
void CSchedulePrintPage::FreeRecords() {
  for (int i = 0; i < records.GetSize(); ++i) std::free(records.GetAt(i));
  records.RemoveAll();
}

namespace {

// The entries of `type` (its record `Entry`) from `first` to `last` of `divisions`, kept in the
// order of their sort keys.
template <typename Entry, typename SortKey>
void CollectRange(int16_t type, CTime first, CTime last, const std::vector<int>& divisions, SortKey sortKey,
                  CPtrArray& records) {
  RecordQuery query{};
  CRecordUtil util;
  util.InitRecordQuery(&query, first.GetTime(), last.GetTime());
  // InitRecordQuery may have set a division list of its own; it is released before the page's list
  // takes its place.
  if (query.divisions != 0) GlobalFree(query.divisions);
  query.divisions = DivisionBlock(divisions);
  SortedRecords copies(records);
  FindEach(type, DATE_FND, &query, [&](const LockedBlock<>& block) {
    if (const auto* entry = block.As<Entry>()) copies.Insert(sortKey(util, entry), block.data(), block.size());
  });
  GlobalFree(query.divisions);
}

}  // namespace

void CSchedulePrintPage::CollectPeriods(CTime first, CTime last) {
  CollectRange<PeriodScheduleRecord>(
      kPeriodScheduleType, first, last, divisions,
      [](const CRecordUtil& util, const PeriodScheduleRecord* period) { return util.FormatPeriodSortKey(period); },
      records);
}

void CSchedulePrintPage::CollectSchedules(CTime first, CTime last) {
  CollectRange<ScheduleRecord>(
      kScheduleType, first, last, divisions,
      [](const CRecordUtil& util, const ScheduleRecord* schedule) { return util.FormatScheduleSortKey(schedule); },
      records);
}

void CSchedulePrintPage::CollectToDos(CTime day) {
  // FormatToDoLine picks the order in the same way. The two must agree, or the group headings
  // would not follow the sorting.
  const int order = isToDoPage ? layoutValue1 : (dataPrefs != nullptr ? dataPrefs->bytes550[0] : 0);
  const uint32_t hideSecret = dataPrefs != nullptr && dataPrefs->showSecret == 0 ? 1 : 0;
  ToDoDayQuery query{ToRecordDate(LocalDateOf(day.GetTime())), DivisionBlock(divisions), hideSecret};
  SortedRecords copies(records);
  FindEach(kTodoType, DATE_FND, &query, [&](const LockedBlock<>& block) {
    const auto* todo = block.As<ToDoRecord>();
    // A to-do with a start time is left out of the list.
    if (todo == nullptr || HasTime(todo->startTime)) return;
    CString key;
    GetToDoSortKey(key, todo, order);
    copies.Insert(key, block.data(), block.size());
  });
  // Today the daily repeating to-dos due now are listed too.
  for (HGLOBAL found : CRecordListLoader().ReadRepeatingToDos(day, query.divisions, int(hideSecret), nullptr)) {
    {
      // The inner scope unlocks the block before GlobalFree releases it.
      LockedBlock block(found);
      StoredEntry todo = CopyRepeatToToDo(block.As<RepeatRecord>(), block.size());
      if (!todo.empty()) {
        CString key;
        GetToDoSortKey(key, todo.As<ToDoRecord>(), order);
        copies.Insert(key, todo.data(), todo.size());
      }
    }
    GlobalFree(found);
  }
  // Freed only now, because the search for repeating to-dos reads the same list.
  GlobalFree(query.divisions);
}

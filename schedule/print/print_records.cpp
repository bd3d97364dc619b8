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
#include "schedule/print/schedule_print_page.h"
#include "schedule/records/record_util.h"
#include "schedule/view/locked_block.h"
#include "schedule/view/record_list_loader.h"

namespace {

// A movable block of the page's division ids (ended by 0), for the finds.
HGLOBAL DivisionBlock(const std::vector<int>& divisions) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, divisions.size() * sizeof(DWORD));
  if (block == 0) return 0;
  auto* ids = static_cast<DWORD*>(GlobalLock(block));
  for (size_t i = 0; i < divisions.size(); ++i) ids[i] = DWORD(divisions[i]);
  GlobalUnlock(block);
  return block;
}

// Copies kept in key order; equal keys keep the order they were read in.
class SortedCopies {
 public:
  void Add(const CString& key, const void* bytes, size_t size) {
    void* copy = std::malloc(size + 1);
    if (copy == nullptr) return;
    std::memcpy(copy, bytes, size);
    static_cast<char*>(copy)[size] = '\0';  // a subject cut by the block still ends
    auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                               [](const CString& k, const Entry& e) { return std::strcmp(k, e.first) < 0; });
    entries_.insert(at, Entry(key, copy));
  }
  void MoveTo(CPtrArray& records) {
    for (Entry& entry : entries_) records.Add(entry.second);
    entries_.clear();
  }

 private:
  using Entry = std::pair<CString, void*>;
  std::vector<Entry> entries_;
};

// Each record a find of `type` gives, as its block, until none is left.
template <typename Visit>
void FindEach(int16_t type, const void* query, Visit visit) {
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(type, DATE_FND, query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    {
      LockedBlock block(found);
      visit(block);
    }
    GlobalFree(found);
  }
}

}  // namespace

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
  if (query.divisions != 0) GlobalFree(query.divisions);
  query.divisions = DivisionBlock(divisions);
  SortedCopies copies;
  FindEach(type, &query, [&](const LockedBlock& block) {
    if (const auto* entry = block.As<Entry>()) copies.Add(sortKey(util, entry), block.data(), block.size());
  });
  copies.MoveTo(records);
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
  const int order = isToDoPage ? layoutValue1 : (dataPrefs != nullptr ? dataPrefs->bytes550[0] : 0);
  const uint32_t hideSecret = dataPrefs != nullptr && dataPrefs->showSecret == 0 ? 1 : 0;
  ToDoDayQuery query{ToRecordDate(LocalDateOf(day.GetTime())), DivisionBlock(divisions), hideSecret};
  SortedCopies copies;
  FindEach(kTodoType, &query, [&](const LockedBlock& block) {
    const auto* todo = block.As<ToDoRecord>();
    if (todo == nullptr || HasTime(todo->startTime)) return;
    CString key;
    GetToDoSortKey(key, todo, order);
    copies.Add(key, block.data(), block.size());
  });
  // Today the daily repeating to-dos due now are listed too.
  for (HGLOBAL found : CRecordListLoader().ReadRepeatingToDos(day, query.divisions, int(hideSecret), nullptr)) {
    {
      LockedBlock block(found);
      StoredEntry todo = CopyRepeatToToDo(block.As<RepeatRecord>(), block.size());
      if (!todo.empty()) {
        CString key;
        GetToDoSortKey(key, todo.As<ToDoRecord>(), order);
        copies.Add(key, todo.data(), todo.size());
      }
    }
    GlobalFree(found);
  }
  copies.MoveTo(records);
  GlobalFree(query.divisions);
}

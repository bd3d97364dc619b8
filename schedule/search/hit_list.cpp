/*
 * Fills a list of hits from the data store and builds the division list that a query carries. The
 * public searches differ only in record type, find type and query, and meet in SearchType, which
 * asks for a first record and then for the next until the handle is 0. Each matching record is
 * copied into a new CHitEntry that the list owns, and the record's block is freed at once.
 * Searches append, so a caller wanting only new hits empties the list first.
 */
#include "schedule/search/hit_list.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/mbstring.h"
#include "schedule/records/record_util.h"
#include "util/records/entry_records.h"

namespace {

// The division switches of the schedule screens (DataPrefs +106, +107 as one word).
constexpr uint16_t kPersonalShown = 0x0001;
constexpr uint16_t kCompanyShown = 0x0010;
// The lowest bit of the byte at +107, as the word is little-endian; the other two switches lie in
// +106.
constexpr uint16_t kGroupsShown = 0x0100;

// The subject of a found record, bounded by its block.
std::string SubjectOf(const char* bytes, size_t size, size_t offset) {
  // The length is limited to what is left of the block: with 100 bytes and offset 96 at most 4 are
  // read, even without a terminator.
  if (size <= offset) return std::string();
  return std::string(bytes + offset, strnlen(bytes + offset, size - offset));
}

// A to-do is due until the end of its due-to day, or of its end time on that day; without a
// due-to date until the module's last moment.
time_t DeadlineOf(const ToDoRecord& todo) {
  // An end time without a due-to date is not looked at.
  if (!HasDate(todo.dueTo)) return CTime(2031, 12, 31, 23, 59, 59).GetTime();
  const RecordDate& due = todo.dueTo;
  if (!HasTime(todo.endTime)) return CTime(due.year, due.month, due.day, 23, 59, 59).GetTime();
  return CTime(due.year, due.month, due.day, todo.endTime.hour, todo.endTime.minute, 0).GetTime();
}

}  // namespace

void CHitList::RemoveAt(int index) {
  // A negative index is ignored too. The entry is deleted first, as erasing only drops the
  // pointer.
  if (index < 0 || index >= GetCount()) return;
  delete m_hits[size_t(index)];
  m_hits.erase(m_hits.begin() + index);
}

void CHitList::DeleteAll() {
  for (CHitEntry* entry : m_hits) delete entry;
  m_hits.clear();
}

bool CHitList::MatchText(const char* text, const char* subject) {
  // Tested before the null subject, so an empty search text matches even a hit without one.
  if (text == nullptr || text[0] == '\0') return true;
  if (subject == nullptr) return false;
  return _mbsstr(reinterpret_cast<const unsigned char*>(subject), reinterpret_cast<const unsigned char*>(text)) !=
         nullptr;
}

void CHitList::SearchSchedules(const CategoryQuery& query, int findType, const char* text) {
  SearchType(kScheduleType, findType, &query, text);
}

void CHitList::SearchPeriods(const CategoryQuery& query, int findType, const char* text) {
  SearchType(kPeriodScheduleType, findType, &query, text);
}

void CHitList::SearchToDos(const ToDoStateQuery& query, const char* text) {
  SearchType(kTodoType, kTodoRangeFind, &query, text);
}

void CHitList::SearchType(int16_t type, int findType, const void* query, const char* text) {
  const CRecordUtil util;
  // Read once, so that all to-dos of one search are judged against the same moment.
  const time_t now = CTime::GetCurrentTime().GetTime();
  const size_t fixed = type == kScheduleType         ? offsetof(ScheduleRecord, subject)
                       : type == kPeriodScheduleType ? offsetof(PeriodScheduleRecord, subject)
                                                     : offsetof(ToDoRecord, subject);
  int16_t count = 0;
  // The first call passes the find type, the later ones NEXT_FND with the same query; `continue`
  // also goes through this step.
  for (HGLOBAL found = FindDBRecord(type, findType, query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    LockedBlock block(found);
    const auto* bytes = static_cast<const char*>(block.data());
    // A record too short for its fixed part is no hit.
    if (bytes == nullptr || block.size() < fixed) {
      GlobalFree(found);
      continue;
    }
    std::string subject = SubjectOf(bytes, block.size(), fixed);
    if (!MatchText(text, subject.c_str())) {
      GlobalFree(found);
      continue;
    }
    auto* hit = new CHitEntry;
    // The find dialog compares this with kScheduleHit, kPeriodHit and kToDoHit, so the record type
    // numbers have to equal those.
    hit->kind = uint16_t(type);
    hit->subject = std::move(subject);
    DWORD category = 0;
    if (type == kScheduleType) {
      const auto* r = reinterpret_cast<const ScheduleRecord*>(bytes);
      hit->key = r->key;
      hit->division = int32_t(r->division);
      // A schedule has a single day, which serves as both ends.
      hit->startDate = hit->endDate = r->date;
      category = r->group;
    } else if (type == kPeriodScheduleType) {
      const auto* r = reinterpret_cast<const PeriodScheduleRecord*>(bytes);
      hit->key = r->key;
      hit->division = int32_t(r->division);
      hit->startDate = r->startDate;
      hit->endDate = r->endDate;
      category = r->group;
    } else {
      const auto* r = reinterpret_cast<const ToDoRecord*>(bytes);
      hit->key = r->key;
      hit->division = int32_t(r->division);
      hit->startDate = r->dueFrom;
      hit->endDate = r->dueTo;
      category = r->group;
      hit->finished = r->finished;
      // A finished to-do keeps both other flags at 0, an open one gets exactly one of them. Due on
      // May 10 with end time 17:30, it is unfinished at 17:30:00 and expired a second later.
      if (r->finished == 0) {
        const bool late = now > DeadlineOf(*r);
        hit->expired = late ? 1 : 0;
        hit->unfinished = late ? 0 : 1;
      }
    }
    // The hit keeps the name and not the id, and narrowing compares names.
    hit->categoryName = static_cast<const char*>(util.GetCategoryName(type, category));
    GlobalFree(found);
    Add(hit);
  }
}

HGLOBAL MakeSearchDivisionList(bool personal, bool company, bool group, const std::vector<uint8_t>& chosen) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // Without preferences no switch counts as on, and the list holds only its final 0.
  const uint16_t shown = prefs != nullptr ? prefs->scheduleDivisionFlags : 0;
  std::vector<DWORD> ids;
  if (company && (shown & kCompanyShown) != 0) ids.push_back(2);
  if (personal && (shown & kPersonalShown) != 0) ids.push_back(1);
  if (group && (shown & kGroupsShown) != 0 && prefs != nullptr) {
    LockedBlock block(prefs->divisions);
    const auto* entries = static_cast<const DivisionInf*>(block.data());
    // The stored count is not relied on alone: a count of 10 with room for 8 entries gives 8.
    const size_t n = entries != nullptr ? std::min<size_t>(prefs->divisionCount, block.size() / sizeof(DivisionInf)) : 0;
    for (size_t i = 0; i < n; ++i) {
      // `chosen` runs parallel to the whole entry array, so hidden entries take up a place in it
      // too.
      if (entries[i].state == 0 && entries[i].onServer == 1 && i < chosen.size() && chosen[i] == 1)
        ids.push_back(entries[i].key);
    }
  }
  // The final 0 also means that the block is never of size zero.
  ids.push_back(0);
  HGLOBAL list = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, ids.size() * sizeof(DWORD));
  if (list == 0) return 0;
  std::memcpy(GlobalLock(list), ids.data(), ids.size() * sizeof(DWORD));
  GlobalUnlock(list);
  return list;
}

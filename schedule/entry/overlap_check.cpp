/*
 * Searches the database for the schedules of one day, drops those that must not be warned about,
 * and turns the ones whose time overlaps the query's span into lines of text. FindOverlaps drives
 * the search and asks Skipped about each entry; Skipped turns to DivisionShown when the entry is
 * in a server's division. Each hit is copied into a StoredEntry and its block freed before it is
 * examined, so the loop may drop an entry at any point without leaking.
 */
#include "schedule/entry/overlap_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"

namespace {

// The bytes of a schedule before its subject that tell it from another.
constexpr size_t kComparedBytes = 91;

int Minutes(const RecordTime& time) { return time.hour * 60 + time.minute; }

// Whether the entries of a server's division may be warned about: it is in use and shown.
bool DivisionShown(uint32_t division) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return false;
  LockedBlock block(prefs->divisions);
  const auto* entries = static_cast<const DivisionInf*>(block.data());
  // The stored count is capped by what the block can hold, so a count too large for the block
  // never reads past its end.
  const size_t n = entries != nullptr ? std::min<size_t>(prefs->divisionCount, block.size() / sizeof(DivisionInf)) : 0;
  for (size_t i = 0; i < n; ++i)
    if (entries[i].key == division) return entries[i].state == 0 && entries[i].onServer != 0;
  return false;
}

bool Skipped(const OverlapQuery& query, const StoredEntry& hit) {
  const ScheduleRecord* record = hit.As<ScheduleRecord>();
  if (IsServerDivision(int(record->division)) != 0 && !DivisionShown(record->division)) return true;
  // The occurrences already stored for this master are about to be replaced, so they must not
  // count against the new ones.
  if (IsRecordKeySet(query.master) && SameKey(record->repeatKey, query.master)) return true;
  const StoredEntry* edited = query.edited;
  return edited != nullptr && !edited->empty() && edited->size() >= kComparedBytes &&
         std::memcmp(edited->data(), hit.data(), kComparedBytes) == 0;
}

}  // namespace

CString FindOverlaps(const OverlapQuery& query) {
  RecordQuery find{};
  find.from = query.day;
  find.to = query.day;
  find.startTime = query.start;
  find.endTime = query.end;
  // In minutes, a stored 09:30 to 10:30 is 570 to 630. A new 10:00 to 11:00 (600 to 660) overlaps
  // it; one starting at 10:30 does not, as 630 < 630 fails.
  const int start = Minutes(query.start);
  const int end = Minutes(query.end);
  CString lines;
  int16_t count = 0;
  for (HGLOBAL hit = FindDBRecord(kScheduleType, DATE_FND, &find, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(kScheduleType, NEXT_FND, &find, &count, 0, 0, 0)) {
    StoredEntry entry;
    if (const void* bytes = GlobalLock(hit)) {
      entry = StoredEntry::FromBytes(kScheduleType, bytes, GlobalSize(hit));
      GlobalUnlock(hit);
    }
    GlobalFree(hit);
    if (entry.empty() || Skipped(query, entry)) continue;
    const ScheduleRecord* record = entry.As<ScheduleRecord>();
    if (!HasTime(record->startTime) || !HasTime(record->endTime)) continue;
    // Spans that only touch do not overlap.
    if (!(Minutes(record->startTime) < end && start < Minutes(record->endTime))) continue;
    char line[kMaxSubjectBytes + 64];
    std::snprintf(line, sizeof line, "%d.%d.%d %.2d:%.2d～%.2d:%.2d の %s と\r\n", query.day.year, query.day.month,
                  query.day.day, record->startTime.hour, record->startTime.minute, record->endTime.hour,
                  record->endTime.minute, entry.subject());
    lines += line;
  }
  return lines;
}

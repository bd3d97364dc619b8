/*
 * Runs the data library's repeat find for a master and hands each hit to a callback.
 * FindOccurrences builds on it and copies the hits into entries of its own.
 */
#include "util/records/repeat_occurrences.h"

#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "util/records/repeat_rule.h"

void ForEachFoundOccurrence(int16_t type, RecKey masterKey,
                            const std::function<void(const void* bytes, size_t size)>& take) {
  OccurrenceFindKey key{masterKey, 0};
  int16_t count = 0;
  // REPT_FND starts the find and NEXT_FND carries it on with the same key and count, so both
  // variables outlive the loop.
  for (HGLOBAL hit = FindDBRecord(type, REPT_FND, &key, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(type, NEXT_FND, &key, &count, 0, 0, 0)) {
    if (const void* bytes = GlobalLock(hit)) {
      take(bytes, GlobalSize(hit));
      GlobalUnlock(hit);
    }
    // Each hit is freed here, also when it could not be locked and `take` was skipped.
    GlobalFree(hit);
  }
}

std::vector<StoredEntry> FindOccurrences(const RepeatRecord& master) {
  const int16_t type = OccurrenceType(master.entryKind);
  std::vector<StoredEntry> entries;
  if (type == 0) return entries;
  ForEachFoundOccurrence(type, master.key, [&](const void* bytes, size_t size) {
    StoredEntry entry = StoredEntry::FromBytes(type, bytes, size);
    // The find matches the key; a record that says otherwise is not taken for the master's.
    if (SameKey(entry.repeatKey(), master.key)) entries.push_back(std::move(entry));
  });
  return entries;
}

bool IsMasterAlone(const RepeatRecord& master) {
  return master.repeatKind == kRepeatDailyToDo && master.entryKind == kRepeatOfToDos;
}

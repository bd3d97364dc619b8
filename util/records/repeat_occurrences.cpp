#include "util/records/repeat_occurrences.h"

#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"

void ForEachFoundOccurrence(int16_t type, RecKey masterKey,
                            const std::function<void(const void* bytes, size_t size)>& take) {
  OccurrenceFindKey key{masterKey, 0};
  int16_t count = 0;
  for (HGLOBAL hit = FindDBRecord(type, REPT_FND, &key, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(type, NEXT_FND, &key, &count, 0, 0, 0)) {
    if (const void* bytes = GlobalLock(hit)) {
      take(bytes, GlobalSize(hit));
      GlobalUnlock(hit);
    }
    GlobalFree(hit);
  }
}

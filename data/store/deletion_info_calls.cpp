#include "data/store/deletion_info_calls.h"

#include <cstring>
#include <mutex>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/data_file_lock.h"
#include "data/store/data_type_state.h"
#include "data/store/deletion_records.h"
#include "data/store/keyed_lookup.h"
#include "data/store/open_data_type.h"
#include "data/store/record_delete.h"
#include "data/store/record_fields.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kDataFileKind = 1;

}  // namespace

int AddDeleteInfo(int type, const RecKey* key, int division, WrittenDeleteInfo* note) {
  *note = WrittenDeleteInfo{};
  DeleteInfo info;
  int made = MakeDeleteInfo(type, key, division, &info);
  if (made <= 0) return made;
  if (WriteDBRecord(kDeleteInfoType, &info, sizeof info) != kRecordDone) return GetFileError();
  // The write leaves the key it stored the record under.
  *note = WrittenDeleteInfo{true, info.key};
  return 0;
}

int AddLocalDeleteInfo(int type, const RecKey* key, int division, WrittenDeleteInfo* note) {
  *note = WrittenDeleteInfo{};
  if (!IsLocalDeletion(type, key, division)) return 0;
  return AddDeleteInfo(type, key, division, note);
}

void TakeBackDeleteInfo(const WrittenDeleteInfo& note) {
  if (note.written) DeleteStoredRecord(kDeleteInfoType, &note.key);
}

namespace {

// Whether the deletion records were found to be none, asked by every record write: kept only
// while nobody has taken the type's lock since (every change of the type's files, by any
// process, happens under it) and the type lies unpacked and closed, as the lookup leaves it.
struct KeptEmptiness {
  std::mutex lock;
  bool empty = false;
  uint64_t takes = 0;
};

KeptEmptiness& Kept() {
  static KeptEmptiness* kept = new KeptEmptiness;  // never destroyed: writes may run at exit
  return *kept;
}

}  // namespace

bool FindPendingDeletion(int type, const RecKey* key, RecKey* found) {
  if (key == nullptr) return false;
  int16_t number = TypeLockNumber(kDeleteInfoType, kDataFileKind);
  KeptEmptiness& kept = Kept();
  std::lock_guard guard(kept.lock);
  uint64_t allBefore = 0, mineBefore = 0;
  bool counted = TypeUnpackedAndClosed(kDeleteInfoType) && CountDataLockTakes(number, &allBefore, &mineBefore);
  if (counted && kept.empty && kept.takes == allBefore) return false;
  kept.empty = false;
  if (!OpenDataType(kDeleteInfoType, kDataFileKind)) return false;
  bool none = counted && CountTypeRecords(kDeleteInfoType, kDataFileTable) == 0;
  DeleteInfo image;
  std::memset(&image, 0, sizeof image);
  image.deletedType = static_cast<int16_t>(type);
  image.deletedKey = *key;
  bool hit = false;
  ForEachByKey(kDeleteInfoType, "DeleteKey", &image, [&](const BYTE* record, DWORD length) {
    if (length < sizeof(DeleteInfo)) return true;
    DeleteInfo stored;
    std::memcpy(&stored, record, sizeof stored);
    if (stored.deletedType != type || std::memcmp(&stored.deletedKey, key, sizeof *key) != 0)
      return true;
    *found = stored.key;
    hit = true;
    return false;
  });
  ReleaseDataType(kDeleteInfoType, kDataFileKind);
  uint64_t allAfter = 0, mineAfter = 0;
  if (none && !hit && TypeUnpackedAndClosed(kDeleteInfoType) && CountDataLockTakes(number, &allAfter, &mineAfter) &&
      allAfter - allBefore == mineAfter - mineBefore) {
    kept.empty = true;
    kept.takes = allAfter;
  }
  return hit;
}

int GetStoredRecordDivision(int type, const RecKey* key) {
  HGLOBAL block = ReadRecordInternal(type, key);
  if (block == 0) return -1;
  int division = GetDivisionOf(type, GlobalLock(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return division;
}

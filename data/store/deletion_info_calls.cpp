#include "data/store/deletion_info_calls.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/store/deletion_records.h"
#include "data/store/keyed_lookup.h"
#include "data/store/open_data_type.h"
#include "data/store/record_fields.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kDataFileKind = 1;

}  // namespace

int AddDeleteInfo(int type, const RecKey* key, int division) {
  DeleteInfo info;
  int made = MakeDeleteInfo(type, key, division, &info);
  if (made <= 0) return made;
  if (WriteDBRecord(kDeleteInfoType, &info, sizeof info) == kRecordDone) return 0;
  return GetFileError();
}

int AddLocalDeleteInfo(int type, const RecKey* key, int division) {
  if (!IsLocalDeletion(type, key, division)) return 0;
  return AddDeleteInfo(type, key, division);
}

bool FindPendingDeletion(int type, const RecKey* key, RecKey* found) {
  if (key == nullptr || !OpenDataType(kDeleteInfoType, kDataFileKind)) return false;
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

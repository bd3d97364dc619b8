/*
 * Builds the record that notes a deletion and decides which deletions count as local. Both
 * functions turn away type 71 and the built-in divisions first, so deleting a deletion record does
 * not produce another one.
 */
#include "data/store/deletion_records.h"

#include <cstring>

#include "data/core/record_type_numbers.h"

namespace {

// The two divisions every data file has; their deletions are never passed on.
bool IsBuiltInDivision(int division) { return division == 1 || division == 2; }

}  // namespace

int MakeDeleteInfo(int type, const RecKey* key, int division, DeleteInfo* info) {
  if (type == kDeleteInfoType || IsBuiltInDivision(division) || info == nullptr) return 0;
  DeleteInfo made;
  std::memset(&made, 0, sizeof made);
  // The record is built in a local copy, so when no key can be issued the caller's `info` stays
  // untouched.
  if (!MakeNewRecKey(kDeleteInfoType, &made.key, division, nullptr, nullptr)) return -1;
  made.deletedType = static_cast<int16_t>(type);
  if (key != nullptr) made.deletedKey = *key;
  made.division = division;
  *info = made;
  return 1;
}

int IsLocalDeletion(int type, const RecKey* key, int division) {
  if (type == kDeleteInfoType || IsBuiltInDivision(division)) return 0;
  if (GetServerkeyFromDivision(division) != 0) return 0;
  if (key != nullptr && GetRecKeyServer(type, key) != 0) return 0;
  return 1;
}

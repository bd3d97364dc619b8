#include "data/engine/key_maintenance.h"

#include <cstring>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/node_cache.h"

namespace {

SHORT Change(IsamFile& file, WORD index, bool insert, const BYTE* key, int length, LONG position,
             KeyChangeLog& log) {
  if (IsamSetFileOption(file.index, static_cast<SHORT>(index), 0)) return IsamFail(IsamIndexResult());
  SHORT result = insert ? IsamIndexInsert(file.index, key, length, position)
                        : IsamIndexDelete(file.index, key, length, position);
  SHORT code = IsamIndexResult();
  // A change that failed in its write may still have reached the file: it is undone too,
  // which does no harm when it did not (the entry is then refused as present or absent).
  if (result == 0 || !IsamIndexRefused(code)) {
    KeyEntryChange entry;
    entry.index = index;
    entry.inserted = insert;
    std::memcpy(entry.key, key, length);
    entry.length = length;
    entry.position = position;
    log.push_back(entry);
  }
  return result ? IsamFail(code) : 0;
}

// Whether `value` is the key value of any element of `record`.
bool OccursIn(const BYTE* record, DWORD length, const KeyDefinition& key, const BYTE* value, int valueLength) {
  for (int e = 0; e < KeyElements(key); ++e) {
    BYTE other[kKeyValueBytes];
    int n = IsamBuildKey(record, length, key, e, true, other);
    if (n && IsamCompareKeys(other, n, value, valueLength) == 0) return true;
  }
  return false;
}

}  // namespace

SHORT IsamApplyKey(IsamFile& file, const KeyDefinition& key, KeyChange change, const BYTE* record,
                   DWORD length, LONG position, const BYTE* oldRecord, DWORD oldLength,
                   LONG oldPosition, KeyChangeLog& log) {
  for (int e = 0; e < KeyElements(key); ++e) {
    BYTE value[kKeyValueBytes];
    int n = IsamBuildKey(record, length, key, e, true, value);
    if (change != kKeyUpdate) {
      if (n && Change(file, key.indexNumber, change == kKeyInsert, value, n, position, log)) return -1;
      continue;
    }
    BYTE old[kKeyValueBytes];
    int o = IsamBuildKey(oldRecord, oldLength, key, e, true, old);
    bool samePlace = position == oldPosition;
    if (samePlace && n == o && IsamCompareKeys(value, n, old, o) == 0) continue;
    // In place, a value that another element still holds keeps its entry.
    bool deleteOld = o && !(samePlace && OccursIn(record, length, key, old, o));
    bool insertNew = n && !(samePlace && OccursIn(oldRecord, oldLength, key, value, n));
    if (deleteOld && Change(file, key.indexNumber, false, old, o, oldPosition, log)) return -1;
    if (insertNew && Change(file, key.indexNumber, true, value, n, position, log)) return -1;
  }
  return 0;
}

SHORT IsamApplyAllKeys(IsamFile& file, KeyChange change, const BYTE* record, DWORD length,
                       LONG position, const BYTE* oldRecord, DWORD oldLength, LONG oldPosition,
                       KeyChangeLog& log) {
  // The trees of one record change often meet in nodes side by side (the last leaves of trees
  // built together, where new keys go): their writes are gathered into runs, one transfer each.
  IsamGatherNodeWrites(file.index);
  for (const KeyDefinition& key : file.keys) {
    if (key.indexNumber == kFreeKeySlot) continue;
    if (IsamApplyKey(file, key, change, record, length, position, oldRecord, oldLength, oldPosition, log)) {
      SHORT code = IsamErrorCode();
      // The changes before this one may not have reached the file yet: all are put back as
      // the gathering found them. Undoing each then finds nothing to undo, unless putting back
      // failed.
      IsamSendNodeWrites(file.index, true);
      IsamUndoAllKeys(file, log);
      return IsamFail(code);
    }
  }
  if (IsamSendNodeWrites(file.index)) {
    SHORT code = IsamIndexResult();
    IsamUndoAllKeys(file, log);
    return IsamFail(code);
  }
  return 0;
}

void IsamUndoAllKeys(IsamFile& file, KeyChangeLog& log) {
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (IsamSetFileOption(file.index, static_cast<SHORT>(it->index), 0)) continue;
    if (it->inserted) IsamIndexDelete(file.index, it->key, it->length, it->position);
    else IsamIndexInsert(file.index, it->key, it->length, it->position);
  }
  log.clear();
}

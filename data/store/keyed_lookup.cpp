/*
 * Walks the records of an open type through one of its named keys and hands each to a callback. An
 * equality lookup is a range whose two ends are the same image. Both ends are encoded to engine
 * keys, the find range is set from them, and a find at or after the lower end starts a walk that
 * runs until a step fails or the callback stops it.
 */
#include "data/store/keyed_lookup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_types.h"
#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/store/data_type_state.h"
#include "data/store/find_range.h"
#include "data/store/record_storage.h"
#include "data/store/sortable_keys.h"
#include "platform/base/global_memory.h"

int ForEachByKey(int type, const char* keyName, const void* image,
                 const std::function<bool(const BYTE* record, DWORD length)>& visit) {
  return ForEachInKeyRange(type, keyName, image, image, visit);
}

int ForEachInKeyRange(int type, const char* keyName, const void* low, const void* high,
                      const std::function<bool(const BYTE* record, DWORD length)>& visit) {
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (state == nullptr || attr == nullptr || state->engineSlot == kTypeNotOpen) {
    SetFileError(kIsamBadSlot);
    return -1;
  }
  SHORT slot = state->engineSlot;
  IsamFile* file = IsamGetFile(slot);
  if (file == nullptr) {
    SetFileError(IsamErrorCode());
    return -1;
  }
  // The keys are encoded within these buffers, so they take the larger of the record's fixed part
  // and the engine's key bytes.
  DWORD room = std::max<DWORD>(attr->fixedSize, file->keyBytesNeeded);
  std::vector<BYTE> bound(room, 0), upper(room, 0);
  std::memcpy(bound.data(), low, attr->fixedSize);
  std::memcpy(upper.data(), high, attr->fixedSize);
  if (!EncodeRecordKeys(type, slot, bound.data(), kDataFileTable, room) ||
      !EncodeRecordKeys(type, slot, upper.data(), kDataFileTable, room) ||
      !SetFindRange(slot, keyName, bound.data(), upper.data()))
    return -1;
  int visited = 0;
  bool more = IsamFind(slot, kIndexAtOrAfter, bound.data(), 0) == 0;
  while (more) {
    LONG position = 0;
    WORD stored = 0;
    int locked = 0;
    if (IsamGetCurrent(slot, &position, &stored, &locked) != 0) break;
    DWORD length = 0;
    HGLOBAL block = ReadCurrentRecordBlock(type, kDataFileTable, slot, stored, &length);
    if (block == 0) break;
    // Counted before the visit, so a callback that stops on the third record gives 3.
    ++visited;
    bool go_on = visit(static_cast<const BYTE*>(GlobalLock(block)), length);
    GlobalUnlock(block);
    // The record's memory ends here; a callback must copy what it keeps.
    GlobalFree(block);
    if (!go_on) break;
    // The callback may have worked on another engine file, so this one is selected again before
    // the move.
    IsamGetFile(slot);
    more = IsamMove(slot, kIndexNext, 0) == 0;
  }
  // IsamSelectKey takes no slot, so the file must be current first.
  IsamGetFile(slot);
  ClearFindRange(slot);
  IsamSelectKey(0);
  return visited;
}

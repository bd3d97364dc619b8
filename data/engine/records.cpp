#include "data/engine/records.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_maintenance.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/record_file.h"

namespace {

const KeyDefinition* SelectedKey(const IsamFile& f) {
  return f.selectedKey ? &f.keys[f.selectedKey - 1] : nullptr;
}

// Selects the selected key's tree again, keeping its position.
void Reselect(IsamFile& f) {
  if (const KeyDefinition* key = SelectedKey(f)) IsamSetFileOption(f.index, static_cast<SHORT>(key->indexNumber), 0);
}

// Sees whether another process changed the file, and drops the cached index nodes if so.
SHORT Begin(IsamFile& f) {
  if (RecFileSync(f.recordFile)) return IsamFail(kIsamFlushFailed);
  int changed = 0;
  SHORT failure = 0;
  if (RecFileCheckChanged(f.recordFile, &changed)) failure = RecFileResult();
  else if (changed && IsamIndexRefresh(f.index, 1)) failure = IsamIndexResult();
  if (failure) {
    RecFileRelease(f.recordFile);
    return IsamFail(failure);
  }
  return 0;
}

SHORT End(IsamFile& f, SHORT result) {
  SHORT code = IsamErrorCode();
  RecFileRelease(f.recordFile);
  if (result) IsamFail(code);
  return result;
}

// Ends a write, rewrite or delete. One that failed may have been cut short by a lost disk,
// which undoes writes outside the engine: nothing kept of the index files is trusted after it.
SHORT EndChange(IsamFile& f, SHORT result) {
  if (result) {
    f.changeFailed = true;
    IsamIndexDoubtAll();
  }
  return End(f, result);
}

IsamFile* Writable(SHORT slot) {
  IsamFile* f = IsamGetFile(slot);
  if (f && !(f->mode & kIsamWrite)) {
    IsamFail(kIsamNotWritable);
    return nullptr;
  }
  return f;
}

// Reads the leading bytes of a record that hold its keys.
SHORT ReadKeyBytes(IsamFile& f, LONG position, DWORD length, std::vector<BYTE>& out) {
  out.resize(std::max<DWORD>(std::min(length, f.keyBytesNeeded), 1));
  DWORD bytes = std::min(length, f.keyBytesNeeded);
  if (RecFileRead(f.recordFile, position, out.data(), bytes)) return IsamFail(RecFileResult());
  out.resize(bytes);
  return 0;
}

// Sets the selected key's index position on the entry of a record.
SHORT PositionIndexOn(IsamFile& f, LONG position, const BYTE* record, DWORD length) {
  const KeyDefinition* key = SelectedKey(f);
  if (!key) return 0;
  BYTE value[kKeyValueBytes];
  int n = IsamBuildKey(record, length, *key, 0, true, value);
  if (!n) return 0;
  BYTE found[kKeyValueBytes];
  int foundLength;
  LONG at;
  Reselect(f);
  if (IsamIndexRead(f.index, kIndexEqualPosition, value, n, position, found, &foundLength, &at))
    return IsamFail(IsamIndexResult());
  return 0;
}

SHORT PositionIndexOnRecord(IsamFile& f, LONG position, DWORD length) {
  if (!SelectedKey(f)) return 0;
  std::vector<BYTE> bytes;
  if (ReadKeyBytes(f, position, length, bytes)) return -1;
  return PositionIndexOn(f, position, bytes.data(), static_cast<DWORD>(bytes.size()));
}

// Makes a record current, locking it when asked; a refused lock leaves the current record
// as it was. The lock of the record current before is given back unless it is kept on the
// same record: once the lock flag no longer names it, nothing could give it back before the
// file closes, and other processes could not update that record.
SHORT MakeCurrent(IsamFile& f, LONG position, DWORD capacity, DWORD length, int lock) {
  if (lock && RecFileLock(f.recordFile, position)) {
    SHORT code = RecFileResult();
    if (f.currentPosition) PositionIndexOnRecord(f, f.currentPosition, f.currentLength);
    return IsamFail(code);
  }
  if (f.locked && f.currentPosition && !(lock && f.currentPosition == position))
    RecFileUnlock(f.recordFile, f.currentPosition);
  f.currentPosition = position;
  f.currentCapacity = capacity;
  f.currentLength = length;
  f.locked = lock ? 1 : 0;
  return 0;
}

// A failed move, find or goto leaves no current record. A lock it held is given back: with no
// current record nothing could use it or give it back before the file closes, and other
// processes could not update the record.
void DropCurrent(IsamFile& f) {
  if (f.locked && f.currentPosition) RecFileUnlock(f.recordFile, f.currentPosition);
  f.locked = 0;
  f.currentPosition = 0;
}

// Whether every part after the first lies within the bounds that are set.
bool PartsWithinBounds(const IsamFile& f, const KeyDefinition& key, const BYTE* value, int length) {
  if (key.multiValue || key.partCount < 2) return true;
  int at = key.parts[0].length;
  for (int i = 1; i < std::min<int>(key.partCount, kMaxKeyParts) && at < length; ++i) {
    int width = std::min<int>(key.parts[i].length, length - at);
    if (f.startLength > at && IsamCompareKeys(value + at, width, f.startKey + at, std::min(width, f.startLength - at)) < 0)
      return false;
    if (f.endLength > at && IsamCompareKeys(value + at, width, f.endKey + at, std::min(width, f.endLength - at)) > 0)
      return false;
    at += key.parts[i].length;
  }
  return true;
}

// The record position of the next entry in key order that lies within the range.
SHORT MoveInKeyOrder(IsamFile& f, int direction, LONG* position) {
  const KeyDefinition& key = *SelectedKey(f);
  int mode;
  switch (direction) {
    case kMoveFirst: mode = f.startLength ? kIndexAtOrAfter : kIndexFirst; break;
    case kMoveLast: mode = f.endLength ? kIndexAtOrBefore : kIndexLast; break;
    case kMoveNext: mode = kIndexNext; break;
    default: mode = kIndexPrevious; break;
  }
  bool forward = direction == kMoveFirst || direction == kMoveNext;
  const BYTE* bound = mode == kIndexAtOrAfter ? f.startKey : f.endKey;
  int boundLength = mode == kIndexAtOrAfter ? f.startLength : f.endLength;
  for (;;) {
    BYTE found[kKeyValueBytes];
    int length;
    if (IsamIndexRead(f.index, mode, bound, boundLength, 1, found, &length, position)) {
      SHORT code = IsamIndexResult();
      return IsamFail(code == kIdxNoEntry || code == kIdxNoCurrent ? kRecNoRecord : code);
    }
    if (forward && f.endLength && IsamCompareKeys(found, length, f.endKey, f.endLength) > 0) return IsamFail(kRecNoRecord);
    if (!forward && f.startLength && IsamCompareKeys(found, length, f.startKey, f.startLength) < 0)
      return IsamFail(kRecNoRecord);
    if (PartsWithinBounds(f, key, found, length) &&
        (!f.keyFilter.accepts || f.keyFilter.accepts(found, length, f.keyFilter.data)))
      return 0;
    mode = forward ? kIndexNext : kIndexPrevious;
  }
}

SHORT SetBound(bool end, const void* record) {
  IsamFile* f = IsamCurrentFile();
  if (!f) return IsamFail(kIsamBadSlot);
  if (!f->selectedKey) return IsamFail(kIsamNoSelectedKey);
  const KeyDefinition& key = *SelectedKey(*f);
  if (end) {
    f->endLength = IsamBuildBoundKey(static_cast<const BYTE*>(record), key, true, f->endKey);
  } else {
    f->startLength = IsamBuildBoundKey(static_cast<const BYTE*>(record), key, false, f->startKey);
    f->keyFilter = IsamKeyFilter{};
  }
  return 0;
}

SHORT ClearBound(bool end) {
  IsamFile* f = IsamCurrentFile();
  if (!f) return IsamFail(kIsamBadSlot);
  if (!f->selectedKey) return IsamFail(kIsamNoSelectedKey);
  (end ? f->endLength : f->startLength) = 0;
  if (!end) f->keyFilter = IsamKeyFilter{};
  return 0;
}

}  // namespace

SHORT IsamWrite(SHORT slot, const void* record, WORD length, LONG* position) {
  IsamFile* f = Writable(slot);
  if (!f) return -1;
  if (f->variableLength && length < f->recordLength) return IsamFail(kIsamRecordTooShort);
  if (!f->variableLength) {
    if (length < f->recordLength) return IsamFail(kIsamRecordTooShort);
    length = static_cast<WORD>(f->recordLength);
  }
  if (Begin(*f)) return -1;
  const BYTE* bytes = static_cast<const BYTE*>(record);
  LONG at;
  if (RecFileAllocate(f->recordFile, length, &at)) return EndChange(*f, IsamFail(RecFileResult()));
  KeyChangeLog log;
  if (IsamApplyAllKeys(*f, kKeyInsert, bytes, length, at, nullptr, 0, 0, log)) {
    SHORT code = IsamErrorCode();
    RecFileFree(f->recordFile, at);
    return EndChange(*f, IsamFail(code));
  }
  if (RecFileWrite(f->recordFile, at, bytes, length)) {
    SHORT code = RecFileResult();
    IsamUndoAllKeys(*f, log);
    RecFileFree(f->recordFile, at);
    return EndChange(*f, IsamFail(code));
  }
  Reselect(*f);
  *position = at;
  return EndChange(*f, 0);
}

SHORT IsamDelete(SHORT slot) {
  IsamFile* f = Writable(slot);
  if (!f) return -1;
  if (!f->currentPosition) return IsamFail(kRecNoCurrent);
  if (!f->locked) return IsamFail(kIsamNotReadForUpdate);
  if (Begin(*f)) return -1;
  std::vector<BYTE> old;
  KeyChangeLog log;
  SHORT result = ReadKeyBytes(*f, f->currentPosition, f->currentLength, old);
  if (!result)
    result = IsamApplyAllKeys(*f, kKeyDelete, old.data(), static_cast<DWORD>(old.size()), f->currentPosition,
                              nullptr, 0, 0, log);
  if (!result && RecFileFree(f->recordFile, f->currentPosition)) {
    SHORT code = RecFileResult();
    IsamUndoAllKeys(*f, log);
    result = IsamFail(code);
  }
  if (!result) Reselect(*f);
  SHORT code = IsamErrorCode();
  RecFileUnlock(f->recordFile, f->currentPosition);
  f->locked = 0;
  if (result) IsamFail(code);
  return EndChange(*f, result);
}

SHORT IsamRewrite(SHORT slot, const void* record, WORD length, LONG* position) {
  IsamFile* f = Writable(slot);
  if (!f) return -1;
  if (!f->currentPosition) return IsamFail(kRecNoCurrent);
  if (!f->locked) return IsamFail(kIsamNotReadForUpdate);
  if (length < f->recordLength) return IsamFail(kIsamRecordTooShort);
  if (!f->variableLength) length = static_cast<WORD>(f->recordLength);
  if (Begin(*f)) return -1;
  const BYTE* bytes = static_cast<const BYTE*>(record);
  const LONG oldPosition = f->currentPosition;
  std::vector<BYTE> old;
  KeyChangeLog log;
  LONG at = oldPosition;
  DWORD capacity = f->currentCapacity;
  bool moved = false;
  SHORT result = ReadKeyBytes(*f, oldPosition, f->currentLength, old);
  if (!result && length > f->currentCapacity) {
    // Too long for its block: the record moves to a new one.
    DWORD dataLength;
    int isFree;
    if (RecFileAllocate(f->recordFile, length, &at)) {
      result = IsamFail(RecFileResult());
    } else {
      moved = true;
      if (RecFileGetBlock(f->recordFile, at, &capacity, &dataLength, &isFree)) result = IsamFail(RecFileResult());
    }
  }
  // A record rewritten in place is put back whole if the rewrite fails after writing it.
  std::vector<BYTE> whole;
  if (!result && !moved) {
    whole.resize(f->currentLength);
    if (RecFileRead(f->recordFile, oldPosition, whole.data(), f->currentLength)) result = IsamFail(RecFileResult());
  }
  if (!result)
    result = IsamApplyAllKeys(*f, kKeyUpdate, bytes, length, at, old.data(), static_cast<DWORD>(old.size()),
                              oldPosition, log);
  if (!result) {
    bool written = RecFileWrite(f->recordFile, at, bytes, length) == 0;
    if (!written || (moved && RecFileFree(f->recordFile, oldPosition))) {
      SHORT code = RecFileResult();
      if (!moved) RecFileWrite(f->recordFile, oldPosition, whole.data(), static_cast<DWORD>(whole.size()));
      IsamUndoAllKeys(*f, log);
      result = IsamFail(code);
    }
  }
  if (result && moved) {
    SHORT code = IsamErrorCode();
    RecFileFree(f->recordFile, at);
    IsamFail(code);
  }
  if (!result && moved) PositionIndexOn(*f, at, bytes, length);
  SHORT code = IsamErrorCode();
  RecFileUnlock(f->recordFile, oldPosition);
  f->locked = 0;
  if (!result) {
    f->currentPosition = at;
    f->currentCapacity = capacity;
    f->currentLength = length;
    Reselect(*f);
    *position = at;
  } else {
    IsamFail(code);
  }
  return EndChange(*f, result);
}

SHORT IsamMove(SHORT slot, int direction, int lock) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if ((direction == kMoveNext || direction == kMovePrevious) && !f->currentPosition) return IsamFail(kRecNoCurrent);
  if (Begin(*f)) return IsamFail(IsamErrorCode() == kIsamFlushFailed ? kRecLocked : IsamErrorCode());
  Reselect(*f);
  LONG position;
  DWORD capacity, length;
  SHORT result;
  if (!f->selectedKey) {
    int next = direction == kMoveNext || direction == kMovePrevious ? 1 : 0;
    result = RecFileNext(f->recordFile, next, &position, &capacity, &length) ? IsamFail(RecFileResult()) : 0;
  } else {
    result = MoveInKeyOrder(*f, direction, &position);
    int isFree = 0;
    if (!result && RecFileGetBlock(f->recordFile, position, &capacity, &length, &isFree)) result = IsamFail(RecFileResult());
    if (!result && isFree) result = IsamFail(kRecNoRecord);
  }
  if (!result) result = MakeCurrent(*f, position, capacity, length, lock);
  else DropCurrent(*f);
  return End(*f, result);
}

SHORT IsamFind(SHORT slot, int mode, const void* keyRecord, int lock) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if (Begin(*f)) return IsamFail(IsamErrorCode() == kIsamFlushFailed ? kRecLocked : IsamErrorCode());
  Reselect(*f);
  SHORT result = 0;
  const KeyDefinition* key = SelectedKey(*f);
  BYTE value[kKeyValueBytes];
  int n = 0;
  if (!key) result = IsamFail(kIsamNoSelectedKey);
  else if (!(n = IsamBuildKey(static_cast<const BYTE*>(keyRecord), f->keyBytesNeeded, *key, 0, false, value)))
    result = IsamFail(kRecNoRecord);
  LONG position = 0;
  if (!result) {
    BYTE found[kKeyValueBytes];
    int foundLength;
    if (IsamIndexRead(f->index, mode, value, n, 1, found, &foundLength, &position))
      result = IsamFail(IsamIndexResult() == kIdxNoEntry ? kRecNoRecord : IsamIndexResult());
  }
  DWORD capacity = 0, length = 0;
  int isFree = 0;
  if (!result && RecFileGetBlock(f->recordFile, position, &capacity, &length, &isFree)) result = IsamFail(RecFileResult());
  if (!result && isFree) result = IsamFail(kRecNoRecord);
  if (!result) result = MakeCurrent(*f, position, capacity, length, lock);
  if (result) DropCurrent(*f);
  return End(*f, result);
}

SHORT IsamGoto(SHORT slot, LONG position, int lock) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if (Begin(*f)) return IsamFail(IsamErrorCode() == kIsamFlushFailed ? kRecLocked : IsamErrorCode());
  DWORD capacity, length;
  int isFree = 0;
  SHORT result = 0;
  if (RecFileGetBlock(f->recordFile, position, &capacity, &length, &isFree)) result = IsamFail(RecFileResult());
  else if (isFree) result = IsamFail(kRecNoRecord);
  if (!result) result = PositionIndexOnRecord(*f, position, length);
  if (!result) result = MakeCurrent(*f, position, capacity, length, lock);
  if (result) DropCurrent(*f);
  return End(*f, result);
}

SHORT IsamUnlockCurrent(SHORT slot) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if (f->locked) RecFileUnlock(f->recordFile, f->currentPosition);
  f->locked = 0;
  return 0;
}

SHORT IsamGetCurrent(SHORT slot, LONG* position, WORD* length, int* locked) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if (!f->currentPosition) return IsamFail(kRecNoCurrent);
  *position = f->currentPosition;
  *length = static_cast<WORD>(f->currentLength);
  *locked = f->locked;
  return 0;
}

SHORT IsamReadCurrent(SHORT slot, void* buffer, WORD size, WORD* length) {
  IsamFile* f = IsamGetFile(slot);
  if (!f) return -1;
  if (!f->currentPosition) return IsamFail(kRecNoCurrent);
  DWORD bytes = std::min<DWORD>(size, f->currentLength);
  if (RecFileRead(f->recordFile, f->currentPosition, buffer, bytes)) return IsamFail(RecFileResult());
  *length = static_cast<WORD>(bytes);
  return 0;
}

SHORT IsamSelectKey(SHORT keyNumber) {
  IsamFile* f = IsamCurrentFile();
  if (!f) return IsamFail(kIsamBadSlot);
  if (keyNumber != 0) {
    if (keyNumber < 0 || keyNumber > static_cast<int>(f->keys.size())) return IsamFail(kIsamBadKeyNumber);
    if (f->keys[keyNumber - 1].indexNumber == kFreeKeySlot) return IsamFail(kIsamFreedKey);
    if (IsamSetFileOption(f->index, static_cast<SHORT>(f->keys[keyNumber - 1].indexNumber), 1))
      return IsamFail(IsamIndexResult());
  }
  if (keyNumber != f->selectedKey) {
    f->startLength = f->endLength = 0;
    f->keyFilter = IsamKeyFilter{};
  }
  f->selectedKey = keyNumber;
  return 0;
}

SHORT IsamSetStartKey(const void* record) { return SetBound(false, record); }

SHORT IsamSetKeyFilter(const IsamKeyFilter& filter) {
  IsamFile* f = IsamCurrentFile();
  if (!f) return IsamFail(kIsamBadSlot);
  if (!f->selectedKey) return IsamFail(kIsamNoSelectedKey);
  f->keyFilter = filter;
  return 0;
}
SHORT IsamSetEndKey(const void* record) { return SetBound(true, record); }
SHORT IsamClearStartKey() { return ClearBound(false); }
SHORT IsamClearEndKey() { return ClearBound(true); }

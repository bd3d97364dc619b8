// Records of an open logical file: adding, rewriting and deleting with their index entries,
// and a current record reached in key order (within optional range bounds), by key search,
// by position or in record order. Operations without a slot act on the current logical
// file. Every operation returns 0 or -1 and leaves the engine's error code.
#pragma once

#include "platform/base/types.h"

struct IsamKeyFilter;

enum IsamDirection : int { kMoveFirst = 0, kMoveNext = 1, kMoveLast = 2, kMovePrevious = 3 };

// Adds a record; `position` receives its position. The current record does not change.
SHORT IsamWrite(SHORT slot, const void* record, WORD length, LONG* position);
// Replaces the current record, reached with a lock request; its new position becomes current.
SHORT IsamRewrite(SHORT slot, const void* record, WORD length, LONG* position);
// Deletes the current record, reached with a lock request.
SHORT IsamDelete(SHORT slot);
// Gives back the lock of the current record when a lock request took it and no rewrite or
// delete used it up; the current record stays. The error code is left as it was.
SHORT IsamUnlockCurrent(SHORT slot);
// Moves the current record in the selected key's order (or record order).
SHORT IsamMove(SHORT slot, int direction, int lock);
// Positions on the selected key's entry found by `mode` for the key built from `keyRecord`,
// a buffer shaped like a record.
SHORT IsamFind(SHORT slot, int mode, const void* keyRecord, int lock);
// Makes the record at `position` current.
SHORT IsamGoto(SHORT slot, LONG position, int lock);
SHORT IsamGetCurrent(SHORT slot, LONG* position, WORD* length, int* locked);
// Copies at most `size` bytes of the current record; `length` receives the count.
SHORT IsamReadCurrent(SHORT slot, void* buffer, WORD size, WORD* length);
// Selects a key (0: record order) of the current logical file.
SHORT IsamSelectKey(SHORT keyNumber);
// Range bounds of the selected key, built from record-shaped buffers.
SHORT IsamSetStartKey(const void* record);
SHORT IsamSetEndKey(const void* record);
SHORT IsamClearStartKey();
SHORT IsamClearEndKey();
// Passes over the selected key's entries that `filter` refuses when moving in key order (not
// when a record is reached by key search or position). Set after the bounds: setting or
// clearing the start bound, or selecting another key, removes it.
SHORT IsamSetKeyFilter(const IsamKeyFilter& filter);

// Index entries of records: one entry per key value of a record in each key's tree. Changes
// are logged as they are made, so that a failure puts back every entry already changed.
#pragma once

#include <vector>

#include "data/engine/logical_file.h"

enum KeyChange { kKeyInsert = 0, kKeyDelete = 1, kKeyUpdate = 2 };

struct KeyEntryChange {
  WORD index;
  bool inserted;  // else deleted
  BYTE key[kKeyValueBytes];
  int length;
  LONG position;
};
using KeyChangeLog = std::vector<KeyEntryChange>;

// Applies one key to a record: inserts its entries (`change` kKeyInsert), deletes them
// (kKeyDelete), or moves them from the old record to the new one (kKeyUpdate). Changes made
// go to `log`; on failure the index code becomes the engine's error code.
SHORT IsamApplyKey(IsamFile& file, const KeyDefinition& key, KeyChange change, const BYTE* record,
                   DWORD length, LONG position, const BYTE* oldRecord, DWORD oldLength,
                   LONG oldPosition, KeyChangeLog& log);
// Applies every key in use, in slot order; on failure every change is undone. The node writes
// are gathered (IsamGatherNodeWrites): nodes side by side go to the file in one transfer, and a
// failure puts the index back as the call found it before the changes are undone.
SHORT IsamApplyAllKeys(IsamFile& file, KeyChange change, const BYTE* record, DWORD length,
                       LONG position, const BYTE* oldRecord, DWORD oldLength, LONG oldPosition,
                       KeyChangeLog& log);
// Puts back every change of `log`, the last first; failures while doing so are ignored.
void IsamUndoAllKeys(IsamFile& file, KeyChangeLog& log);

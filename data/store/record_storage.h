// Records of a record type through the type's open logical file: locating a record by its key,
// reading the current record, writing and rewriting, and counting. Records go in and come out
// in the caller's layout; the stored form has its numeric key fields in the sortable encoding,
// and address records are stored packed. Engine failures leave the engine's code as the file
// error and give 0 (or a null block); success is 1.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Makes the record whose RecKey equals `key` current, locked for an update when `lock` is 1,
// with record order selected again afterwards; on success the key becomes the type's last key
// in the `selector`'s table.
int LocateRecord(int type, SHORT slot, const RecKey* key, int lock, int selector);

// Reads the current record into `buffer` (at most `size` bytes) in the caller's layout;
// `length` receives the bytes given, 0 on failure. An address record is given whole (2,468
// bytes), which a smaller buffer cannot take (file error ERROR_INSUFFICIENT_BUFFER).
int ReadCurrentRecord(int type, int selector, SHORT slot, void* buffer, DWORD size,
                      DWORD* length);

// The current record in a new zero-filled unlocked movable block of `size` bytes (address
// records: a 2,468-byte block), which the caller frees; null with `length` 0 on failure.
HGLOBAL ReadCurrentRecordBlock(int type, int selector, SHORT slot, DWORD size, DWORD* length);

// Adds a record of `length` bytes; `position` receives its position. The caller's record is
// never changed.
int WriteEngineRecord(int type, int selector, SHORT slot, const void* record, DWORD length,
                      LONG* position);
// Replaces the current record, located with lock 1, in the same way. On failure the record's
// lock is given back.
int RewriteEngineRecord(int type, int selector, SHORT slot, const void* record, DWORD length,
                        LONG* position);
// Gives back the lock that LocateRecord with lock 1 took, for a change that failed before or
// without using it; the file error stays.
void ReleaseLocatedRecord(SHORT slot);

// The number of live records of the type; 0 with file error -602 for a type that is not open.
DWORD CountTypeRecords(int type, int selector);

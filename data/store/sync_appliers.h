// Storing what a synchronisation receives, locally only (nothing goes back to the server):
// every record type by its own rule, the group records as divisions of the data file, and the
// deletions the server passes on.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// Kinds of synchronisation.
inline constexpr int kSyncAllData = 0;
inline constexpr int kSyncHolidaysOnly = 1;

// Stores one received record of `type` (its keys already in the current server's numbering).
// `holidayMode` is the merge mode of a holiday-only import (0 replace, 1 merge), -1 in a
// normal synchronisation. True when it was stored or its type takes no storing.
bool ApplySyncRecord(int type, void* record, size_t length, int kind, int holidayMode);
// Stores the records of a block of a table type, `count` equal-sized records; false for a
// block that is not that (see IsSyncBlockOfType).
bool ApplySyncTable(int type, void* block, size_t length, int count);

// The division of a received group record: the entry of the server's division, updated from
// the record, or a new entry. True when the division is known afterwards.
bool CheckDvsnRecord(void* group, size_t length, int server);
// Whether a record's size fits its type: the fixed size, or at least the least size of a
// variable record.
bool IsRecordSizeOfType(int type, size_t length);
// Whether a block the server sent can be what its stream header announces: a record of its
// type, or for a table type `count` equal entries, each holding at least its two key words.
// The server's counts are checked here before anything reads the block.
bool IsSyncBlockOfType(int type, size_t length, int count);

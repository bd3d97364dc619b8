// Reading records of the open data file one at a time by record type and key, the size and
// place of a record, the number of records of a type, and emptying a type.
#pragma once

#include "data/server/record_keys.h"
#include "data/store/record_info.h"
#include "platform/base/types.h"

// A copy of the record in a new movable block that the caller frees; a memo or picture whose
// body lies in the large-object store comes whole, except a memo in record-read mode 1, which
// keeps its stub. Null for a table type (file error 0), a missing record (the engine's code),
// a type that is not open (-602).
VRN_API HGLOBAL ReadDBRecord(int16_t type, const RecKey* key);
// Fills `info` with the type, the key, the whole record's length and its position. TRUE when
// the record exists; a table type gives FALSE.
VRN_API BOOL ReadDBRecordInfo(int16_t type, const RecKey* key, RecordInfo* info);
// The number of live records of a type of the data file (`exchange` 0) or of the open
// exchange file; 0 on failure.
VRN_API DWORD GetDBRecCount(int16_t type, int16_t exchange);

// The library's own read of a stored record: record-read mode 1 for the call and no record
// dumps in the debug log. The caller frees the block; null when it cannot be read.
HGLOBAL ReadRecordInternal(int type, const RecKey* key);
// The stored length a memo (215) or picture (35) record has when its body lies in the
// large-object store, and whether a record block of that type holds such a stub.
bool HoldsLargeObjectStub(int type, const void* record, DWORD length);

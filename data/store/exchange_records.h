// Records of the open exchange file, one at a time by record type and key. A type must have
// been opened with OpenIEPortFile; these calls neither open nor release it, involve no server,
// deletion information or PDA marks, and store every record under the key it carries.
#pragma once

#include "data/server/record_keys.h"
#include "data/store/record_info.h"
#include "platform/base/types.h"

// A copy of the record in a new movable block that the caller frees, a body kept in the
// exchange file's large-object store put back (not for a memo in record-read mode 1). Null for
// a missing record (the engine's code) or a type that is not open (-602).
VRN_API HGLOBAL ReadIEPortRecord(int16_t type, const RecKey* key);
// Adds a record of `size` bytes under its own key, its update time stamped (the type's update
// time is not); a large memo or picture keeps its body in the large-object store. The caller's
// record changes only in its update time. TRUE when stored.
VRN_API BOOL WriteIEPortRecord(int16_t type, void* record, DWORD size);
// Replaces the stored record with the record's key in the same way. TRUE when replaced.
VRN_API BOOL RewriteIEPortRecord(int16_t type, void* record, DWORD size);
// Fills `info` with the type, the key, the whole record's length and its position. TRUE when
// the record exists.
VRN_API BOOL ReadIEPortRecordInfo(int16_t type, const RecKey* key, RecordInfo* info);

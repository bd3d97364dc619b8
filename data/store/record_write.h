// Adding and updating one record of the open data file. Records of a division held on a group
// server go to that server first; when it cannot be reached the user may change the local data
// only, and such records carry the local-change mark until they are sent. A type plus 1000
// means local only: the server is not involved.
#pragma once

#include "platform/base/types.h"

// Results of write and rewrite.
inline constexpr int kRecordDone = 1;
inline constexpr int kRecordFailed = 0;
inline constexpr int kRecordCancelled = -1;

// Adds a record of `size` bytes. May change the caller's record: issues its key, stamps update
// time and user, takes the server's key, sets or clears the local-change mark. Table types only
// do the server part. 1 written (or skipped by the server skip mode), 0 failed, -1 cancelled.
VRN_API int WriteDBRecord(int16_t type, void* record, DWORD size);
// Replaces the stored record with the same key; results as WriteDBRecord. A record that moves
// between local and server data is moved to a new key (MoveRecordToDivision).
VRN_API int RewriteDBRecord(int16_t type, void* record, DWORD size);

// Deleting one record of the open data file. A record of a group server's division is deleted
// on the server first, after the delete dialog; every deletion of local data leaves deletion
// information, and a type plus 1000 means local only.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Results of a delete.
inline constexpr int kDeleted = 1;
inline constexpr int kDeletedForSelection = 2;  // the user chose to delete all selected records
inline constexpr int kDeletedLocally = -2;
inline constexpr int kDeleteCancelled = -1;
inline constexpr int kDeleteFailed = 0;

// Answers of the delete dialog.
inline constexpr int kDeleteOnServer = 1;
inline constexpr int kDeleteCancel = 2;
inline constexpr int kDeleteLocalOnly = 3;
inline constexpr int kDeleteAllOnServer = 1005;

// Deletes the record of `key`; one of the results above.
VRN_API int DeleteDBRecord(int16_t type, const RecKey* key);

// Deletes the stored record of `key` with its large-object entry and nothing else: no server,
// no deletion information, no stamps; for taking back a record that a failed change made.
// False with the file error when it cannot.
bool DeleteStoredRecord(int type, const RecKey* key);

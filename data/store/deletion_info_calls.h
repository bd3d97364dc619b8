// Recording deletions as deletion-information records (type 71) through the record calls, and
// finding the pending deletion of a key again.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Writes the deletion information of a deleted record in `division`: 0 when written or when
// none is recorded (type 71, divisions 1 and 2), -1 when no key can be issued, else the file
// error of the write.
int AddDeleteInfo(int type, const RecKey* key, int division);
// AddDeleteInfo only for data that never came from a server; 0 when nothing is written.
int AddLocalDeleteInfo(int type, const RecKey* key, int division);
// The key of the first deletion-information record of `type` and `key`; false when none.
bool FindPendingDeletion(int type, const RecKey* key, RecKey* found);
// The division of the stored record (0 for a type without one); -1 when it cannot be read.
int GetStoredRecordDivision(int type, const RecKey* key);

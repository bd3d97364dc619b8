// Recording deletions as deletion-information records (type 71) through the record calls, and
// finding the pending deletion of a key again.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The deletion-information record written for a deletion, so that it can be taken back when
// the deletion itself fails.
struct WrittenDeleteInfo {
  bool written = false;
  RecKey key{};
};

// Writes the deletion information of a record of `division` that is being deleted, ahead of
// the deletion, so that a deletion that cannot be recorded is not made: 0 when written or when
// none is recorded (type 71, divisions 1 and 2), -1 when no key can be issued, else the file
// error of the write. `note` tells what was written.
int AddDeleteInfo(int type, const RecKey* key, int division, WrittenDeleteInfo* note);
// AddDeleteInfo only for data that never came from a server; 0 when nothing is written.
int AddLocalDeleteInfo(int type, const RecKey* key, int division, WrittenDeleteInfo* note);
// Deletes the record of `note` again, when one was written.
void TakeBackDeleteInfo(const WrittenDeleteInfo& note);
// The key of the first deletion-information record of `type` and `key`; false when none.
bool FindPendingDeletion(int type, const RecKey* key, RecKey* found);
// The division of the stored record (0 for a type without one); -1 when it cannot be read.
int GetStoredRecordDivision(int type, const RecKey* key);

// Recording deletions as deletion-information records (type 71) through the record calls, and
// finding the pending deletion of a key again.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The deletion-information record of a deletion, written before the deletion is made, so that
// a deletion whose record cannot be written is refused rather than reported done and never
// passed on; taken back when the deletion then fails.
class DeletionRecord {
 public:
  // Writes the record for a deletion in `division` when one is recorded: `always` for data of
  // a server that could not be reached, else only for data that never came from a server (none
  // for type 71 and divisions 1 and 2). False, with the file error, when it could not be written.
  bool Write(int type, const RecKey* key, int division, bool always);
  // Removes the record Write stored, if any; the file error stays.
  void TakeBack();

 private:
  bool written_ = false;
  RecKey key_{};
};
// The key of the first deletion-information record of `type` and `key`; false when none.
bool FindPendingDeletion(int type, const RecKey* key, RecKey* found);
// The division of the stored record (0 for a type without one); -1 when it cannot be read.
int GetStoredRecordDivision(int type, const RecKey* key);

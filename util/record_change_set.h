// A run of record changes of the open data file that stands or falls as a whole: each step is
// done at once and remembered, and unless the run is committed the steps done are taken back
// in reverse order (a write deleted, a rewrite and a delete put back from the stored copy
// read before them, with the update time and user that copy has). A failed step changes nothing itself, so taking back the ones before it
// leaves the records as they were when the run began.
#pragma once

#include <functional>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

class VRN_SHARED RecordChangeSet {
 public:
  RecordChangeSet() = default;
  // Takes the steps back unless Commit was called.
  ~RecordChangeSet();
  RecordChangeSet(const RecordChangeSet&) = delete;
  RecordChangeSet& operator=(const RecordChangeSet&) = delete;

  // WriteDBRecord and its result (kRecordDone: the record's key names the new record).
  int Write(int16_t type, void* record, DWORD size);
  // RewriteDBRecord of a stored record and its result; kRecordFailed, with nothing done, when
  // the stored record cannot be read first.
  int Rewrite(int16_t type, void* record, DWORD size);
  // DeleteDBRecord and its result (kDeleteCancelled when the user kept the record, kDeleteFailed
  // also when the record cannot be read first). Any other result means the record is gone.
  int Delete(int16_t type, RecKey key);

  // A change outside the records (a list held in memory beside them) that the run takes back
  // with its records: `takeBack` runs, in its place among the steps, unless the run is kept.
  void OnTakeBack(std::function<void()> takeBack);

  // Keeps every step done.
  void Commit() { steps_.clear(); }
  // Takes back every step done so far, in reverse order, with the data library asking nothing
  // and each step under the server skip mode it was done in; true when each was taken back.
  // The run is empty afterwards.
  bool Undo();

 private:
  enum class Kind { Written, Rewritten, Deleted, Other };
  struct Step {
    Kind kind;
    int16_t type;
    RecKey key;
    std::vector<char> before;  // the stored record before a rewrite or a delete
    int32_t skipMode;          // the data library's server skip mode when the step was done
    std::function<void()> takeBack;  // Other
  };
  std::vector<Step> steps_;
};

// A copy of a stored record, empty when it cannot be read.
VRN_SHARED std::vector<char> ReadStoredRecord(int16_t type, RecKey key);

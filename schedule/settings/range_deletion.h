// The bulk deletion of the entries a find gives, one after another, each with its links in
// both directions, as one run: a failing write takes the whole run back, so the data file is as
// it was; a deletion the user cancels ends the run and keeps what went before it. No link is
// left pointing at a deleted entry, whichever record holds it, and no repeat master is left
// without its occurrences.
#pragma once

#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/record_change_set.h"

class RangeDeletion {
 public:
  // Remembers the data library's message mode and asks before the first deletion.
  RangeDeletion();
  // Gives the message mode back; a run neither finished nor taken back is taken back.
  ~RangeDeletion();
  RangeDeletion(const RangeDeletion&) = delete;
  RangeDeletion& operator=(const RangeDeletion&) = delete;

  // Deletes the first hit of the find (`type`, `findType`, `key`) again and again until none
  // is left, the host refuses a hit's division, or a deletion is cancelled or fails. Whether a
  // hit was found at all.
  bool DeleteAll(int16_t type, int16_t findType, const void* key);
  // Whether the run ended at a deletion the user cancelled or that failed.
  bool Stopped() const { return stopped_; }
  bool Failed() const { return failed_; }
  // Removes every stored link whose target was deleted and every master left without
  // occurrences, and keeps the run; on a failure takes the whole run back instead. Whether the
  // run was kept.
  bool Finish();

 private:
  RecordChangeSet changes_;
  struct Deleted {
    int16_t type;
    RecKey key;
    RecKey master;  // of an occurrence; unset for a single entry
  };
  std::vector<Deleted> deleted_;
  int previousMode_;
  bool allWithoutAsking_ = false;
  bool stopped_ = false;
  bool failed_ = false;
  bool finished_ = false;
};

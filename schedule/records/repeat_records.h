// A repeating entry is one repeat master and one entry per occurrence that names the master.
// These operations change both together, so that after each of them every occurrence has its
// master and every master has an occurrence (the daily to-do, a master alone, aside): each is
// one run of record changes that a failure anywhere takes back whole. Entries deleted here go
// with their links.
#pragma once

#include <vector>

#include "data/core/rec_key.h"
#include "util/records/stored_entry.h"

class RecordChangeSet;

struct EntryRef {
  int16_t type;
  RecKey key;
  // An occurrence of the repeat being replaced: deleted from the local data only, the data
  // library forwarding nothing to a server.
  bool replacedOccurrence = false;
};

// Deletes the master in `changes` when no occurrence of it is left (one alone by design
// stays); false when that delete fails or is refused.
bool DeleteMasterWhenEmpty(RecordChangeSet& changes, RecKey masterKey);

// Writes `master` (rewritten when `rewriteMaster`, else added, its key issued when unset) and
// each occurrence under a new key with the master's key as its RepeatKey, then deletes the
// `replaced` entries (the occurrences of the edited repeat, the entry it was made from). The
// records of `master` and `occurrences` carry their keys afterwards.
bool SaveRepeat(StoredEntry& master, bool rewriteMaster, std::vector<StoredEntry>& occurrences,
                const std::vector<EntryRef>& replaced);
// Makes a repeating entry a single entry: `single` is written (rewritten in place when it is
// one of the occurrences, else added), every other occurrence is deleted (from the local data
// only, as a replaced occurrence), and the master too.
bool UnrepeatEntry(RecKey masterKey, StoredEntry& single);
// Stores an occurrence as an entry of its own (rewritten with no RepeatKey); its master goes
// when no other occurrence is left.
bool DetachOccurrence(StoredEntry& occurrence);
// Deletes an occurrence; its master goes when no other occurrence is left.
bool DeleteOccurrence(int16_t type, RecKey key);
// Deletes a repeating entry: its occurrences and its master.
bool DeleteRepeat(RecKey masterKey);

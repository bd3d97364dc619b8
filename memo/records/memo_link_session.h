// Chain links changed in memory over several memos, then stored in one run of changes: every
// memo touched is rewritten once, head only, its synchronisation record kept as it was (a
// move is no change of the memo for the devices), and a failure anywhere takes back all.
#pragma once

#include <map>

#include "memo/records/memo_record.h"
#include "util/memo/memo_tree.h"

class MemoLinkSession {
 public:
  // The memo of the key as this session holds it (the top memo for the empty key); null when
  // it cannot be read.
  MemoRecord* Get(const RecKey& key);
  // Holds the caller's copy of a memo (one just added, say) in place of the stored one, to be
  // stored with the others.
  MemoRecord* Put(const MemoRecord& memo);
  // Takes the memo out of its owner's children, closing the gap; false when a neighbour cannot
  // be read. With `keepMemo` the memo itself is left as it is (it is deleted or hung again
  // next), only its neighbours and owner change.
  bool Unlink(const RecKey& key, bool keepMemo = false);
  // Hangs the memo under `owner` after `after` (the empty key: first); false when a memo
  // cannot be read.
  bool LinkAfter(const RecKey& key, const RecKey& owner, const RecKey& after);
  // Gives the memo a division; false when it cannot be read.
  bool SetDivision(const RecKey& key, int32_t division);
  // Stores every memo changed; true when each was stored (the changes are then kept).
  bool Store();
  // The same as steps of the caller's run of changes, which keeps or takes back them with its
  // own; false at the first step that fails.
  bool Store(RecordChangeSet& changes);

 private:
  struct Held {
    MemoRecord memo;
    bool changed = false;
  };
  MemoRecord* Change(const RecKey& key);

  std::map<uint64_t, Held> held_;
};

// The link offsets of an owner's first and last child: the top memo keeps its roots in its
// sibling links.
size_t FirstChildLinkOf(const RecKey& owner);
size_t LastChildLinkOf(const RecKey& owner);

// Opening the memo pad's tree: from the tree-order record when it is sound, with the group
// divisions from their own records and the memos written since the order was saved; else
// through the chain, after which the order is written anew.
#pragma once

#include <functional>
#include <vector>

#include "memo/records/memo_divisions.h"
#include "memo/records/memo_load_tree.h"
#include "memo/records/memo_tree_order.h"

struct MemoTreeOpening {
  bool fromOrder = false;       // false: loaded through the chain
  std::vector<RecKey> orphans;  // memos of group divisions their chain does not reach
};

// Fills the tree; false when neither the order nor the chain gives one (no top memo). `kept`
// holds the order as read or written (nothing when it could not be stored).
// `onRecord` hears each memo a load through the chain reads.
bool OpenMemoTree(const MemoDivisions& divisions, MemoLoadTree& tree, KeptTreeOrder& kept, MemoTreeOpening* opening,
                  const std::function<void()>& onRecord = {});

// Adds the memos written at or after `since` that the tree lacks: under their owner's item
// (the top for a root), after their previous sibling's item when it is there, else before
// their next sibling's, else first when they have no previous sibling, else last; a memo whose
// owner has no item goes under its division's root. The number added.
int InsertMissingMemos(int32_t since, MemoLoadTree& tree);

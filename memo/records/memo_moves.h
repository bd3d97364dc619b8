// Memos dragged to another place of the folder tree: every dragged memo is checked before any
// record changes, and the move is stored whole or not at all.
#pragma once

#include <vector>

#include "memo/records/memo_load_tree.h"

enum class MemoMoveResult {
  kMoved,
  kUnreadable,      // a dragged memo or the folder cannot be read
  kNotMovable,      // a root, the top, or the folder itself or one above it
  kServerAndLocal,  // memos of a server's group and of local data together
  kNotStored,       // a record could not be written: nothing changed
};

// Moves the memos, in their order, under `folder` after `after` (the empty key: first), and the
// load tree with them; a memo takes the folder's division, and so does everything below it.
MemoMoveResult MoveMemos(const std::vector<RecKey>& memos, const RecKey& folder, const RecKey& after,
                         MemoLoadTree& tree);

// The full load: the load tree built by walking the memo chain from the top memo, record by
// record, with the recovery of memos the chain no longer reaches. Used when there is no
// tree-order record, when it is damaged, and when the user asks for a recovery.
#pragma once

#include <functional>

#include "memo/records/memo_divisions.h"
#include "memo/records/memo_load_tree.h"
#include "memo/records/memo_tree_order.h"
#include "memo/records/visited_keys.h"

// Fills the tree from the chain: the roots are mended first (MendDivisionRoots), then every
// memo the chain reaches is marked in `visited` and enters the tree under its owner in chain
// order, whatever division it has: which ones are shown is the folder tree's choice, and an
// order built from this tree keeps the hidden ones. A link to a memo reached before (a cycle) and a memo that cannot be
// read end the walk of that level. False when the top memo cannot be read or a root cannot be
// made.
// `onRecord`, when given, hears each memo the walk reads (the caller's progress).
using MemoLoadStep = std::function<void()>;
bool LoadMemoChain(const MemoDivisions& divisions, MemoLoadTree& tree, VisitedKeys& visited,
                   const MemoLoadStep& onRecord = {});

// The full load, and with `recover` the recovery and a second load after it.
bool LoadMemoData(const MemoDivisions& divisions, bool recover, MemoLoadTree& tree, const MemoLoadStep& onRecord = {});

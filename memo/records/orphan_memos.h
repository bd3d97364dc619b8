// Memos that no chain reaches, taken into the current division: only that division's own
// orphans, each hung last under its root with its links set both ways. Memos of other
// divisions, hidden or not, are left for their own division.
#pragma once

#include "memo/records/memo_load_tree.h"
#include "memo/records/visited_keys.h"

// Adopts the orphans of `division` (memos that `reached`, the last load's visited keys, does
// not hold) under the division's root in the tree, and adds them to the tree. The number
// adopted; -1 when the division has no root in the tree or a memo could not be stored (that
// memo stays where it was; `adopted`, when given, says how many were adopted before it).
int AdoptOrphanMemos(int32_t division, const VisitedKeys& reached, MemoLoadTree& tree, int* adopted = nullptr);

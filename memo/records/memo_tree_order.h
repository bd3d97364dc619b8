// The tree-order record (type 22, key {0, 0}): the load tree's items in pre-order with their
// depths, so that the memo pad opens without walking the chain record by record. Reading it
// goes by the count in its head; a record that fails its checks is not used and the caller
// loads through the chain instead.
#pragma once

#include <cstdint>
#include <vector>

#include "memo/records/memo_load_tree.h"
#include "util/records/memo_tree_block.h"

// The update time the data library stamps into the record's head.
inline constexpr size_t kMemoTreeUpdateTimeAt = 8;

// The record of the tree: a head and one entry per item (a tree of the top alone is 28 bytes);
// empty for an empty tree.
std::vector<BYTE> BuildMemoTreeRecord(const MemoLoadTree& tree);

// The stored order's entries and update time; false when there is none, or it is damaged: a
// count past the record, or a first entry that is not the top at depth 0.
bool ReadMemoTreeOrder(std::vector<MemoTreeEntry>* entries, int32_t* updateTime);

// Fills the tree from stored entries. `fromRecord`: the entries are a whole stored order and
// the tree is started from entry 0 (the top); group division roots are passed over with what
// lies below them, as group divisions are ordered from their own records (MemoDivisionOrders),
// and the divisions after them still come in. Otherwise the entries
// continue the tree under its top. An entry whose memo cannot be read is skipped; false when an
// entry lies more than one level below the one before it, or an insertion fails.
bool FillTreeFromOrder(const std::vector<MemoTreeEntry>& entries, bool fromRecord, MemoLoadTree& tree);

// The kept order: the entries last written or read, against which a save decides whether the
// order changed.
struct KeptTreeOrder {
  std::vector<BYTE> record;
};
// Writes the order of the tree when `compare` is false or it differs from the kept one, and
// keeps it; true when the order is stored (written now or unchanged). An order longer than the
// data library's longest record (about 5,400 items) is not stored, and a stored one is
// voided: the tree is then opened through the chain.
bool SaveTreeOrder(const MemoLoadTree& tree, KeptTreeOrder& kept, bool compare);
// The same for an order record built elsewhere (from a tree control); an empty one is not
// stored.
bool SaveTreeOrderRecord(std::vector<BYTE> record, KeptTreeOrder& kept, bool compare);

// Whether a memo is a group division's root: a division of its own beyond the built-in ones,
// with no owner.
bool IsGroupDivisionRoot(const MemoChain& memo);

// The load tree: the memos of a data file as the memo pad orders them, held in memory. Item 0
// is the top memo {0, 0}; under it the division roots, their folders and memos. The folder
// tree the user sees is copied from it, and the tree-order record is built from it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/core/rec_key.h"
#include "util/memo/memo_record.h"

struct MemoTreeItem {
  RecKey key;
  int32_t division = 0;
  uint8_t kind = 0;   // heading flag: non-zero for folders and roots
  uint8_t level = 0;
  bool closed = false;
  bool secret = false;
  bool picture = false;
  uint8_t deviceMark = 0;  // the device link that wrote it last, 0 none
  std::string title;
  int parent = -1;
  std::vector<int> children;
};

class MemoLoadTree {
 public:
  static constexpr int kTop = 0;
  static constexpr int kNone = -1;
  // As `after` of Add: before every other child.
  static constexpr int kFirst = -2;

  bool empty() const { return items_.empty(); }
  size_t size() const { return count_; }
  void Clear();
  // Starts the tree with the top memo's item.
  void SetTop(const MemoChain& top);
  // Adds the memo as last child of `parent` (or right after `after`, a child of it, or first
  // for kFirst); its item,
  // kNone when the parent is no item or the key is in the tree already.
  int Add(int parent, const MemoChain& memo, int after = kNone);
  const MemoTreeItem& item(int index) const { return items_[index]; }
  // The item of the key, kNone when there is none (keys compared whole).
  int Find(const RecKey& key) const;
  // Moves an item with everything below it to be a child of `parent` after `after` (kNone:
  // first); false when the place lies inside the item itself.
  bool Move(int index, int parent, int after);
  // Gives the item and everything below it a division (a move into another division).
  void SetDivision(int index, int32_t division);
  // The items in pre-order, the top first, with their depths.
  struct Placed {
    int index;
    int32_t depth;
  };
  std::vector<Placed> PreOrder() const;
  // The item and everything below it in pre-order, depths counted from it.
  std::vector<Placed> PreOrderOf(int index) const;
  // The item's previous and next sibling, kNone at the ends.
  int PreviousSibling(int index) const;
  int NextSibling(int index) const;

 private:
  bool Contains(int ancestor, int index) const;

  std::vector<MemoTreeItem> items_;
  std::unordered_map<uint64_t, int> byKey_;
  size_t count_ = 0;
};

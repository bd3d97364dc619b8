// A key tree built at once from all its entries, for an index that is built anew: the entries
// are gathered, sorted and laid into leaves filled from left to right, each level above made
// of the last entries of the nodes below, up to the root. Searches and walks find in it what
// they find in the tree that inserting the same entries one by one grows (key_tree.h), in
// fewer and fuller nodes; inserts and deletes go on in it as in any tree.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types.h"

class IsamTreeBuilder {
 public:
  explicit IsamTreeBuilder(bool duplicates) : duplicates_(duplicates) {}

  // Gathers the entry of `key` and `position`; -1 with the code when it cannot be built
  // (-114, -115, as for IsamIndexInsert).
  SHORT Add(const BYTE* key, int length, LONG position);
  size_t Count() const { return items_.size(); }
  // Makes room for `more` entries at once rather than as they come; only a hint.
  void Expect(size_t more);
  // Sorts the entries gathered; -1 with -110 when two are equal (the same key, and in a tree
  // with duplicates the same position too), as inserting the second would fail.
  SHORT Sort();
  // Builds the tree of the entries gathered at the selected key of the index file `slot`,
  // which must defer its nodes (kIsamIndexDeferNodes) and be open for exclusive writing
  // (else -109), and has no tree there (else -106). A failure leaves no tree there; nodes
  // built until then stay unreferenced in a file that is to be thrown away. Once the nodes
  // are laid the entries are given up.
  SHORT Build(SHORT slot);

 private:
  // An entry as numbers that order it without looking at its bytes when its key is short: the
  // first sixteen key bytes, then the key's length and the position (in a tree with
  // duplicates); and where its bytes begin.
  struct Item {
    uint64_t head[2];
    uint64_t tail;
    uint32_t at;
  };
  static constexpr uint64_t kHeadBytes = 16;
  // Sorting calls it a million times for a large type: the numbers decide it here, the bytes
  // only for long keys alike in their first bytes.
  bool Less(const Item& a, const Item& b) const {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    // Keys whose first bytes are all their bytes are ordered by length, then by position.
    if ((a.tail >> 32) <= kHeadBytes && (b.tail >> 32) <= kHeadBytes) return a.tail < b.tail;
    return LessByBytes(a, b);
  }
  bool LessByBytes(const Item& a, const Item& b) const;
  SHORT LayNodes(DWORD* root, WORD* height);

  bool duplicates_;
  bool ascending_ = true;  // known to be in strictly ascending order
  std::vector<BYTE> bytes_;
  std::vector<Item> items_;
};

#include "memo/records/memo_tree_open.h"

#include <algorithm>

#include "memo/records/division_orders.h"
#include "memo/records/division_roots.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_record.h"
#include "memo/records/memo_finds.h"

namespace {

int DivisionRootItem(const MemoLoadTree& tree, int32_t division) {
  for (int child : tree.item(MemoLoadTree::kTop).children)
    if (tree.item(child).division == division) return child;
  return MemoLoadTree::kNone;
}

// Where a memo goes among its parent's children, as Add's `after`: after its previous sibling,
// else before its next one, else first when it has no previous sibling (memos come in the
// order they were written, not in their chain's), else last.
int PlaceAmongSiblings(const MemoLoadTree& tree, int parent, const MemoRecord& memo) {
  auto sibling = [&](size_t offset) {
    int found = tree.Find(memo.Link(offset));
    return found != MemoLoadTree::kNone && tree.item(found).parent == parent ? found : MemoLoadTree::kNone;
  };
  const std::vector<int>& children = tree.item(parent).children;
  if (int previous = sibling(offsetof(MemoChain, previous)); previous != MemoLoadTree::kNone) return previous;
  if (int next = sibling(offsetof(MemoChain, next)); next != MemoLoadTree::kNone) {
    auto at = std::find(children.begin(), children.end(), next);
    return at == children.begin() ? MemoLoadTree::kFirst : *(at - 1);
  }
  if (!HasKey(memo.Link(offsetof(MemoChain, previous)))) return MemoLoadTree::kFirst;
  return children.empty() ? MemoLoadTree::kNone : children.back();
}

bool FromOrder(const MemoDivisions& divisions, MemoLoadTree& tree, MemoTreeOpening* opening, KeptTreeOrder& kept) {
  std::vector<MemoTreeEntry> entries;
  int32_t updateTime = 0;
  if (!ReadMemoTreeOrder(&entries, &updateTime)) return false;
  // Group roots come from their records: made when missing, named as their division now is.
  if (!MendDivisionRoots(divisions)) return false;
  if (!FillTreeFromOrder(entries, true, tree)) return false;
  std::vector<MemoTreeEntry> groups = MemoDivisionOrders(divisions, &opening->orphans);
  if (!groups.empty() && !FillTreeFromOrder(groups, false, tree)) return false;
  InsertMissingMemos(updateTime, tree);
  // Kept as stored: a save after the memos added here writes the order.
  kept.record = MakeMemoTreeBlock(entries);
  return true;
}

}  // namespace

int InsertMissingMemos(int32_t since, MemoLoadTree& tree) {
  if (tree.empty()) return 0;
  std::vector<RecordBytes> found = FindMemosWrittenSince(since);
  int added = 0;
  for (const RecordBytes& bytes : found) {
    MemoRecord memo = MemoRecord::Of(bytes.data(), bytes.size());
    if (memo.empty() || !HasKey(memo.key()) || tree.Find(memo.key()) != MemoLoadTree::kNone) continue;
    RecKey ownerKey = memo.Link(offsetof(MemoChain, owner));
    int parent = HasKey(ownerKey) ? tree.Find(ownerKey) : MemoLoadTree::kTop;
    if (parent == MemoLoadTree::kNone) parent = DivisionRootItem(tree, memo.chain().division);
    if (parent == MemoLoadTree::kNone) parent = MemoLoadTree::kTop;
    if (tree.Add(parent, memo.chain(), PlaceAmongSiblings(tree, parent, memo)) != MemoLoadTree::kNone) ++added;
  }
  return added;
}

bool OpenMemoTree(const MemoDivisions& divisions, MemoLoadTree& tree, KeptTreeOrder& kept, MemoTreeOpening* opening,
                  const std::function<void()>& onRecord) {
  *opening = MemoTreeOpening();
  tree.Clear();
  if (FromOrder(divisions, tree, opening, kept)) {
    opening->fromOrder = true;
    return true;
  }
  opening->orphans.clear();
  if (!LoadMemoData(divisions, false, tree, onRecord)) return false;
  // An order that cannot be stored leaves the next opening to the chain as well.
  SaveTreeOrder(tree, kept, false);
  return true;
}

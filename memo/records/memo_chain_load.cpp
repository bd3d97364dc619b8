#include "memo/records/memo_chain_load.h"

#include "memo/records/division_roots.h"
#include "memo/records/memo_chain_recovery.h"
#include "memo/records/memo_record.h"

namespace {

constexpr RecKey kTopKey{};

// One sibling chain under way: its tree item (kNone below an item the tree refused), the memo to read next, and what its owner and previous sibling must be.
struct ChainLevel {
  int parent;
  RecKey current;
  RecKey owner;
  RecKey previous;
};

}  // namespace

bool LoadMemoChain(const MemoDivisions& divisions, MemoLoadTree& tree, VisitedKeys& visited, const MemoLoadStep& onRecord) {
  tree.Clear();
  if (!MendDivisionRoots(divisions)) return false;
  MemoRecord top = MemoRecord::ReadHead(kTopKey);
  if (top.empty()) return false;
  tree.SetTop(top.chain());
  // An explicit stack: a chain from a file may nest deeper than the call stack reaches.
  std::vector<ChainLevel> levels{{MemoLoadTree::kTop, top.Link(offsetof(MemoChain, next)), kTopKey, kTopKey}};
  while (!levels.empty()) {
    ChainLevel& level = levels.back();
    MemoRecord memo = HasKey(level.current) ? MemoRecord::ReadHead(level.current) : MemoRecord();
    if (memo.empty() || !visited.Mark(level.current)) {
      levels.pop_back();
      continue;
    }
    if (onRecord) onRecord();
    // The links the chain gives win over what the record says, in memory only.
    memo.SetLink(offsetof(MemoChain, previous), level.previous);
    memo.SetLink(offsetof(MemoChain, owner), level.owner);
    int item = MemoLoadTree::kNone;
    if (level.parent != MemoLoadTree::kNone) item = tree.Add(level.parent, memo.chain());
    RecKey next = memo.Link(offsetof(MemoChain, next));
    RecKey child = memo.Link(offsetof(MemoChain, firstChild));
    level.previous = level.current;
    level.current = visited.Seen(next) ? RecKey{} : next;
    if (!visited.Seen(child)) levels.push_back({item, child, memo.key(), RecKey{}});
  }
  return true;
}


bool LoadMemoData(const MemoDivisions& divisions, bool recover, MemoLoadTree& tree, const MemoLoadStep& onRecord) {
  VisitedKeys visited;
  if (!LoadMemoChain(divisions, tree, visited, onRecord)) return false;
  if (!recover) return true;
  RecoverMemoChain(visited);
  VisitedKeys again;
  return LoadMemoChain(divisions, tree, again, onRecord);
}

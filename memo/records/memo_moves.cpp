#include "memo/records/memo_moves.h"

#include "data/store/division_table.h"
#include "memo/records/memo_link_session.h"
#include "memo/records/visited_keys.h"

namespace {

bool OnServer(const MemoRecord& memo) { return IsServerDivision(memo.chain().division) != 0; }

// Whether `memo` is `folder` or lies above it in the chain.
bool IsAtOrAbove(const RecKey& memo, const RecKey& folder) {
  VisitedKeys seen;
  for (RecKey at = folder; seen.Mark(at);) {
    if (SameKey(at, memo)) return true;
    MemoRecord above = MemoRecord::ReadHead(at);
    if (above.empty()) break;
    at = above.Link(offsetof(MemoChain, owner));
  }
  return false;
}

MemoMoveResult Check(const std::vector<RecKey>& memos, const RecKey& folder) {
  MemoRecord target = MemoRecord::ReadHead(folder);
  if (!HasKey(folder) || target.empty()) return MemoMoveResult::kUnreadable;
  for (const RecKey& key : memos) {
    MemoRecord memo = MemoRecord::ReadHead(key);
    if (memo.empty()) return MemoMoveResult::kUnreadable;
    if (!HasKey(memo.Link(offsetof(MemoChain, owner))) || IsAtOrAbove(key, folder)) return MemoMoveResult::kNotMovable;
    if (OnServer(memo) != OnServer(target)) return MemoMoveResult::kServerAndLocal;
  }
  return MemoMoveResult::kMoved;
}

}  // namespace

MemoMoveResult MoveMemos(const std::vector<RecKey>& memos, const RecKey& folder, const RecKey& after,
                         MemoLoadTree& tree) {
  MemoMoveResult checked = Check(memos, folder);
  if (checked != MemoMoveResult::kMoved) return checked;
  MemoLinkSession session;
  RecKey previous = after;
  int32_t division = session.Get(folder)->chain().division;
  for (const RecKey& key : memos) {
    if (!session.Unlink(key) || !session.LinkAfter(key, folder, previous)) return MemoMoveResult::kUnreadable;
    if (!session.SetDivision(key, division)) return MemoMoveResult::kUnreadable;
    // What lies below a moved folder goes with it into the division.
    int item = tree.Find(key);
    if (item != MemoLoadTree::kNone)
      for (const MemoLoadTree::Placed& below : tree.PreOrderOf(item))
        if (below.index != item && !session.SetDivision(tree.item(below.index).key, division))
          return MemoMoveResult::kUnreadable;
    previous = key;
  }
  if (!session.Store()) return MemoMoveResult::kNotStored;
  int parent = tree.Find(folder);
  int place = HasKey(after) ? tree.Find(after) : MemoLoadTree::kNone;
  for (const RecKey& key : memos) {
    int item = tree.Find(key);
    if (item == MemoLoadTree::kNone || parent == MemoLoadTree::kNone) continue;
    tree.Move(item, parent, place);
    tree.SetDivision(item, division);
    place = item;
  }
  return MemoMoveResult::kMoved;
}

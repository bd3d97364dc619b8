#include "memo/records/orphan_memos.h"

#include "memo/records/memo_link_session.h"
#include "memo/records/memo_finds.h"

namespace {

int RootItemOf(const MemoLoadTree& tree, int32_t division) {
  if (tree.empty()) return MemoLoadTree::kNone;
  for (int child : tree.item(MemoLoadTree::kTop).children)
    if (tree.item(child).division == division) return child;
  return MemoLoadTree::kNone;
}

}  // namespace

int AdoptOrphanMemos(int32_t division, const VisitedKeys& reached, MemoLoadTree& tree, int* done) {
  int adopted = 0;
  if (done != nullptr) *done = 0;
  int root = RootItemOf(tree, division);
  if (root == MemoLoadTree::kNone) return -1;
  RecKey rootKey = tree.item(root).key;
  std::vector<RecordBytes> found = FindMemosOfDivision(division);
  for (const RecordBytes& bytes : found) {
    MemoRecord orphan = MemoRecord::Of(bytes.data(), bytes.size());
    if (orphan.empty() || orphan.chain().division != division || reached.Seen(orphan.key()) ||
        tree.Find(orphan.key()) != MemoLoadTree::kNone || !HasKey(orphan.Link(offsetof(MemoChain, owner))))
      continue;
    MemoLinkSession session;
    MemoRecord* folder = session.Get(rootKey);
    MemoRecord* memo = session.Get(orphan.key());
    if (folder == nullptr || memo == nullptr) return -1;
    RecKey last = folder->Link(offsetof(MemoChain, lastChild));
    // Its own links point nowhere it belongs: it starts afresh as the folder's last child.
    memo->SetLink(offsetof(MemoChain, firstChild), RecKey{});
    memo->SetLink(offsetof(MemoChain, lastChild), RecKey{});
    memo->SetLink(offsetof(MemoChain, next), RecKey{});
    memo->SetLink(offsetof(MemoChain, previous), RecKey{});
    if (!session.LinkAfter(orphan.key(), rootKey, last) || !session.Store()) return -1;
    tree.Add(root, session.Get(orphan.key())->chain());
    ++adopted;
    if (done != nullptr) *done = adopted;
  }
  return adopted;
}

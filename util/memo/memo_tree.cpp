/*
 * Keeps the memo tree in memory as nodes that refer to each other by index, with one current item
 * that additions and searches move. U_CreateTree fills it from the stored chain, U_AddTreeItem and
 * U_DeleteTreeItem change it, and U_GetTreeFile turns it into a block of keys and depths, mends
 * the stored links to match and discards it. The tree is a single object for the whole module, so
 * building a new one drops the old. Title searches use the tree while it is built and the stored
 * tree record otherwise.
 */
#include "util/memo/memo_tree.h"

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_record.h"
#include "util/memo/memo_store.h"
#include "util/records/found_records.h"
#include "util/records/memo_tree_block.h"

namespace {

constexpr int kNoNode = -1;
constexpr int kTop = 0;
// Given as the kind of a search, this matches every memo.
constexpr int kAnyKind = 0xFF;

// Parent and children are indices into Tree::nodes, not pointers, because the vector moves its
// nodes when it grows.
struct Node {
  RecKey key;
  int parent;
  std::vector<int> children;
  bool removed = false;
};

// Removed nodes are not erased, since that would shift the indices other nodes and callers hold.
struct Tree {
  bool built = false;
  std::vector<Node> nodes;  // node 0 is the top; removed nodes keep their place
  int current = kNoNode;
};
Tree tree;

// Starts at 1 because node 0, the top, has an empty key and is not to be found by it; removed
// nodes are passed over too.
int NodeOfKey(const RecKey& key) {
  for (size_t i = 1; i < tree.nodes.size(); ++i)
    if (!tree.nodes[i].removed && SameKey(tree.nodes[i].key, key)) return static_cast<int>(i);
  return kNoNode;
}

int ParentOf(int node) { return node == kTop || node == kNoNode ? kNoNode : tree.nodes[node].parent; }

// The next node of a walk in tree order: the first child, else the next sibling, else the next
// sibling of the nearest ancestor that has one.
int NextInOrder(int node) {
  if (!tree.nodes[node].children.empty()) return tree.nodes[node].children.front();
  // From the last child of a folder this climbs to the folder and takes its next sibling; reaching
  // the top ends the walk.
  for (int at = node; at != kTop && at != kNoNode; at = ParentOf(at)) {
    const std::vector<int>& siblings = tree.nodes[ParentOf(at)].children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
      if (siblings[i] == at) return siblings[i + 1];
  }
  return kNoNode;
}

// The top is 0 and a root folder 1. The node must be in the tree, since the loop ends only at the
// top.
int Depth(int node) {
  int depth = 0;
  for (int at = node; at != kTop; at = ParentOf(at)) ++depth;
  return depth;
}

size_t CountBelow(int node) {
  size_t count = 0;
  for (int child : tree.nodes[node].children) count += 1 + CountBelow(child);
  return count;
}

RecKey KeyOfNode(int node) { return node == kNoNode || node == kTop ? RecKey{} : tree.nodes[node].key; }

// The entries of the chain from the top memo in tree order, no more than `limit`: a chain from
// outside may run in circles.
std::vector<MemoTreeEntry> EntriesOfChain(bool fromExchangeFile, size_t limit) {
  std::vector<MemoTreeEntry> entries{{RecKey{}, 0}};
  StoredMemo top = StoredMemo::Read(RecKey{}, fromExchangeFile);
  if (top.empty()) return entries;
  struct Step {
    RecKey key;
    int32_t depth;
  };
  // The top memo's next link leads to the first root folder, hence depth 1.
  std::vector<Step> pending{{top.Key(offsetof(MemoChain, next)), 1}};
  while (!pending.empty() && entries.size() < limit) {
    Step step = pending.back();
    pending.pop_back();
    if (!HasKey(step.key)) continue;
    StoredMemo memo = StoredMemo::Read(step.key, fromExchangeFile);
    // A memo that cannot be read still gets its entry, but its links are unknown, so nothing is
    // followed from it.
    entries.push_back({step.key, step.depth});
    if (memo.empty()) continue;
    // The next sibling waits until the children are done.
    pending.push_back({memo.Key(offsetof(MemoChain, next)), step.depth});
    // Pushed last and so taken first: for A with child B and next sibling C the order is A, B, C,
    // at depths 1, 2, 1.
    pending.push_back({memo.Key(offsetof(MemoChain, firstChild)), step.depth + 1});
  }
  return entries;
}

// Mends the second words of the memo's links to what the tree says, keeping their server
// words; rewrites the memo and its synchronisation record when something changed.
void MendChain(int node) {
  const RecKey key = tree.nodes[node].key;
  if (GetRecKeyServerPart(key.word[1]) != 0) return;  // a key the server gave
  StoredMemo memo = StoredMemo::Read(key);
  if (memo.empty()) return;
  int parent = ParentOf(node);
  const std::vector<int>& siblings = tree.nodes[parent].children;
  // A first or last sibling leaves one of these at kNoNode, for which KeyOfNode gives the empty
  // key that ends the chain.
  int previous = kNoNode, next = kNoNode;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] != node) continue;
    if (i > 0) previous = siblings[i - 1];
    if (i + 1 < siblings.size()) next = siblings[i + 1];
  }
  const std::vector<int>& children = tree.nodes[node].children;
  struct Link {
    size_t offset;
    RecKey wanted;
  } links[] = {{offsetof(MemoChain, previous), KeyOfNode(previous)},
               {offsetof(MemoChain, next), KeyOfNode(next)},
               {offsetof(MemoChain, owner), KeyOfNode(parent)},
               {offsetof(MemoChain, lastChild), children.empty() ? RecKey{} : KeyOfNode(children.back())},
               {offsetof(MemoChain, firstChild), children.empty() ? RecKey{} : KeyOfNode(children.front())}};
  bool changed = false;
  for (const Link& link : links) {
    RecKey stored = memo.Key(link.offset);
    // Only the second words are compared; a link that differs in its first word alone is left as
    // it is.
    if (stored.word[1] == link.wanted.word[1]) continue;
    stored.word[1] = link.wanted.word[1];
    memo.SetKey(link.offset, stored);
    changed = true;
  }
  // The synchronisation record is touched only after the memo itself was rewritten.
  if (!changed || memo.Rewrite() != kRecordDone) return;
  RecordBytes sync = ReadRecord(kSynchroType, RecKey{{static_cast<DWORD>(kMemoType), key.word[1]}});
  if (!sync.empty()) RewriteDBRecord(kSynchroType, sync.data(), static_cast<DWORD>(sync.size()));
}

void Discard() {
  tree = Tree{};
}

bool MatchesKind(const MemoChain& memo, int kind) { return kind == kAnyKind || memo.kind == kind; }
// Compares whole titles with case, up to the length of the field; a title that merely begins the
// same does not match.
bool MatchesTitle(const MemoChain& memo, const char* title) {
  return std::strncmp(memo.title, title, sizeof memo.title) == 0;
}

}  // namespace

bool MemoTreeBuilt() { return tree.built; }

void MakeTopCurrent() {
  if (tree.built) tree.current = kTop;
}

// Needs a built tree, as it reads node 0 without a test. It looks only at the top's children, and
// a folder it finds becomes the current item.
bool FindRootInTree(int32_t division, RecKey* key) {
  for (int node : tree.nodes[kTop].children) {
    StoredMemo memo = StoredMemo::Read(tree.nodes[node].key);
    if (memo.empty() || memo.chain().division != division) continue;
    tree.current = node;
    *key = tree.nodes[node].key;
    return true;
  }
  return false;
}

VRN_API int U_CreateTree(int fromExchangeFile) {
  Discard();
  // Set before any item is added, because U_AddTreeItem does nothing while the tree is not built.
  tree.built = true;
  tree.nodes.push_back(Node{RecKey{}, kNoNode, {}});
  tree.current = kTop;
  // One more than the number of memos, for the top's own entry: 3 memos allow 4 entries.
  size_t limit = static_cast<size_t>(GetDBRecCount(kMemoType, static_cast<int16_t>(fromExchangeFile))) + 1;
  std::vector<MemoTreeEntry> entries = EntriesOfChain(fromExchangeFile != 0, limit);
  // Depths become steps from the entry before: 0, 1, 2, 2, 1 gives the level changes 1, 1, 0 and
  // -1.
  for (size_t i = 1; i < entries.size(); ++i)
    U_AddTreeItem(entries[i].depth - entries[i - 1].depth, entries[i].key.word[0], entries[i].key.word[1]);
  return 0;
}

// Answers with the index of the item made current, 0 for the top. An unknown key leaves no current
// item, so additions do nothing until one is set, and the answer is the number of nodes, an index
// no node has.
VRN_API int U_SetStartItem(DWORD key0, DWORD key1) {
  if (!tree.built) return 0;
  RecKey key{{key0, key1}};
  if (key0 == 0 && key1 == 0) {
    tree.current = kTop;
    return 0;
  }
  tree.current = NodeOfKey(key);
  return tree.current != kNoNode ? tree.current : static_cast<int>(tree.nodes.size());
}

// Adds an item relative to the current one and makes it current: 0 puts it beside, a positive
// change one level below however large it is, and a negative one that many levels higher. It goes
// last among its new siblings. Answers with its index, or 0 when nothing was added.
VRN_API int U_AddTreeItem(int levelChange, DWORD key0, DWORD key1) {
  if (!tree.built || tree.current == kNoNode) return 0;
  int parent = tree.current;
  if (levelChange == 0) {
    parent = ParentOf(tree.current);
  } else if (levelChange < 0) {
    // Climbs one step more than the change, since it looks for the parent: from depth 3 with -1 it
    // stops at depth 1, and the new item gets depth 2.
    for (int up = 0; up <= -levelChange && parent != kTop; ++up) parent = ParentOf(parent);
  }
  // The top has no parent, so an item put beside it goes below it instead.
  if (parent == kNoNode) parent = kTop;
  tree.nodes.push_back(Node{RecKey{{key0, key1}}, parent, {}});
  int node = static_cast<int>(tree.nodes.size() - 1);
  tree.nodes[parent].children.push_back(node);
  tree.current = node;
  return node;
}

// Takes the item out of its parent's list and marks it and everything below it as removed; the
// stored memos are not touched. 1 when the key was in the tree, else 0.
VRN_API int U_DeleteTreeItem(DWORD key0, DWORD key1) {
  if (!tree.built) return 0;
  int node = NodeOfKey(RecKey{{key0, key1}});
  if (node == kNoNode) return 0;
  std::vector<int>& siblings = tree.nodes[ParentOf(node)].children;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == node) siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(i));
  std::vector<int> below{node};
  while (!below.empty()) {
    int at = below.back();
    below.pop_back();
    tree.nodes[at].removed = true;
    for (int child : tree.nodes[at].children) below.push_back(child);
    // A current item inside the removed part moves to the parent of the deleted item, which is
    // still in the tree.
    if (tree.current == at) tree.current = ParentOf(node);
  }
  return 1;
}

VRN_API HGLOBAL U_GetTreeFile() {
  if (!tree.built) return 0;
  std::vector<MemoTreeEntry> entries{{RecKey{}, 0}};
  entries.reserve(CountBelow(kTop) + 1);
  for (int node = tree.nodes[kTop].children.empty() ? kNoNode : tree.nodes[kTop].children.front(); node != kNoNode;
       node = NextInOrder(node))
    entries.push_back({tree.nodes[node].key, Depth(node)});
  std::vector<BYTE> bytes = MakeMemoTreeBlock(entries);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  // The tree stays built here, so the call can be repeated.
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  if (!tree.nodes[kTop].children.empty()) {
    StoredMemo top = StoredMemo::Read(RecKey{});
    if (!top.empty()) {
      // The top memo's previous link holds the last root folder.
      top.SetKey(offsetof(MemoChain, previous), tree.nodes[tree.nodes[kTop].children.back()].key);
      top.Rewrite();
    }
  }
  // Links are mended while the nodes still exist; Discard has to come after.
  for (size_t i = 1; i < entries.size(); ++i) MendChain(NodeOfKey(entries[i].key));
  Discard();
  return block;
}

// Finds the first memo with the title, in tree order, from the start memo on and including it. A
// start that cannot be read or belongs to another division is ignored. Answers with the packed
// key, 0 when there is no match.
VRN_API uint64_t U_GetFindMemoKey(int division, DWORD startKey0, DWORD startKey1, int kind, const char* title) {
  if (title == nullptr) return 0;
  RecKey startKey{{startKey0, startKey1}};
  StoredMemo start = HasKey(startKey) ? StoredMemo::Read(startKey) : StoredMemo{};
  bool startCounts = !start.empty() && (division == 0 || start.chain().division == division);
  if (tree.built) {
    int node = startCounts ? NodeOfKey(startKey) : kNoNode;
    // Without a usable start the walk begins at the division's root folder, or at the top for
    // division 0. Looking up the folder moves the current item even when no title matches later.
    if (node == kNoNode) {
      RecKey root;
      if (division == 0) {
        node = kTop;
      } else if (FindRootInTree(division, &root)) {
        node = NodeOfKey(root);
      } else {
        return 0;
      }
    }
    for (; node != kNoNode; node = NextInOrder(node)) {
      if (node == kTop) continue;
      StoredMemo memo = StoredMemo::Read(tree.nodes[node].key);
      if (memo.empty() || memo.chain().flag == 0) continue;
      // A division's memos lie together under its root folder, so the first memo of another
      // division ends the search.
      if (division != 0 && memo.chain().division != division) return 0;
      if (!MatchesKind(memo.chain(), kind) || !MatchesTitle(memo.chain(), title)) continue;
      tree.current = node;
      return PackedKey(tree.nodes[node].key);
    }
    return 0;
  }
  RecordBytes stored = ReadRecord(kMemoTreeType, RecKey{});
  std::vector<MemoTreeEntry> entries;
  if (!ReadMemoTreeBlock(stored.data(), stored.size(), &entries)) return 0;
  // Entry 0 is the top; a start memo that is not in the record leaves the search beginning at the
  // first real entry.
  size_t from = 1;
  if (startCounts)
    for (size_t i = 1; i < entries.size(); ++i)
      if (SameKey(entries[i].key, startKey)) from = i;
  for (size_t i = from; i < entries.size(); ++i) {
    StoredMemo memo = StoredMemo::Read(entries[i].key);
    if (memo.empty() || (division != 0 && memo.chain().division != division) || !MatchesKind(memo.chain(), kind))
      return 0;
    if (MatchesTitle(memo.chain(), title)) return PackedKey(entries[i].key);
  }
  return 0;
}

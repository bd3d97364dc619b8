#include "data/engine/key_tree.h"

#include <cstring>

#include "data/engine/index_entry.h"
#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/node_cache.h"

namespace {

IsamIndexFile& F() { return *IsamIndexCurrent(); }
bool Duplicates() { return F().duplicates != 0; }
int Top() { return F().height - 1; }

// A node copy with room for one entry more than a node holds, for splitting.
struct SplitBuffer {
  BYTE bytes[kNodeEntryBytes + kMaxEntryBytes];
  int used;
};

int LastEntryAt(const NodeImage& node) { return node.used - node.entries[node.used - 1]; }

void CopyEntry(const BYTE* entry, BYTE* out) { std::memcpy(out, entry, EntryLength(entry)); }

// The entry at the path position of `level`, valid until the next node operation.
const BYTE* PathEntry(int level) {
  const NodeImage* node = IsamGetNode(level, F().path[level].node);
  if (!node) return nullptr;
  if (F().path[level].position >= node->used) {
    IsamIndexFail(kIdxReadFailed);
    return nullptr;
  }
  return node->entries + F().path[level].position;
}

// The start of the first entry of `node` not less than `search` (`used` when there is none)
// and, for it, the comparison. The search halves over the starts of the entries, comparing
// few keys.
int FirstNotLess(const NodeImage& node, const NodeEntryStarts& entries, const BYTE* search, bool full, int* compared) {
  const WORD* starts = entries.at;
  int count = entries.count;
  int low = 0, high = count;
  bool duplicates = Duplicates();
  while (low < high) {
    int middle = (low + high) / 2;
    int c = CompareEntry(node.entries + starts[middle], search, duplicates, full);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle;
      *compared = c;
    }
  }
  return low < count ? starts[low] : node.used;
}

// Walks from the root to a leaf, stopping in each node at the first entry not less than
// `search`; `result` is the comparison at the leaf (0: equal, positive: the next greater).
SHORT Descend(const BYTE* search, bool full, int* result) {
  DWORD offset = F().root;
  for (int level = Top(); level >= 0; --level) {
    const NodeEntryStarts* starts;
    const NodeImage* node = IsamGetNodeEntries(level, offset, &starts);
    if (!node) return -1;
    int compared = -1;
    int at = FirstNotLess(*node, *starts, search, full, &compared);
    // Every node ends with an entry at least as great as any key that leads into it.
    if (at >= node->used) return IsamIndexFail(kIdxReadFailed);
    F().path[level] = {offset, static_cast<WORD>(at)};
    if (level > 0) offset = EntryValue(node->entries + at);
    *result = compared;
  }
  return 0;
}

// Whether `search` is greater than every entry of the tree, judged as a search would judge it:
// along the rightmost nodes, each ending with its sentinel, against the entry before the
// sentinel. When it is, the path leads to each of those sentinels, as Descend would leave it.
// Keys that arrive in ascending order, as when an index is built anew, then cost one
// comparison per level instead of a search of every node on the way.
bool DescendPastLast(const BYTE* search) {
  DWORD offset = F().root;
  bool duplicates = Duplicates();
  for (int level = Top(); level >= 0; --level) {
    const NodeImage* node = IsamGetNode(level, offset);
    if (!node) return false;
    int last = LastEntryAt(*node);
    if (!IsSentinel(node->entries + last)) return false;
    if (last > 0 && CompareEntry(node->entries + last - node->entries[last - 1], search, duplicates, true) >= 0)
      return false;
    F().path[level] = {offset, static_cast<WORD>(last)};
    offset = EntryValue(node->entries + last);
  }
  return true;
}

SHORT StepNext(int level) {
  if (level >= F().height) return IsamIndexFail(kIdxNoEntry);
  const NodeImage* node = IsamGetNode(level, F().path[level].node);
  if (!node) return -1;
  int at = F().path[level].position;
  if (at >= node->used) return IsamIndexFail(kIdxReadFailed);
  at += EntryLength(node->entries + at);
  if (at < node->used) {
    F().path[level].position = static_cast<WORD>(at);
    return 0;
  }
  if (StepNext(level + 1)) return -1;
  const BYTE* parent = PathEntry(level + 1);
  if (!parent) return -1;
  F().path[level] = {EntryValue(parent), 0};
  return 0;
}

SHORT StepPrevious(int level) {
  if (level >= F().height) return IsamIndexFail(kIdxNoEntry);
  const NodeImage* node = IsamGetNode(level, F().path[level].node);
  if (!node) return -1;
  int at = F().path[level].position;
  if (at > 0) {
    F().path[level].position = static_cast<WORD>(at - node->entries[at - 1]);
    return 0;
  }
  if (StepPrevious(level + 1)) return -1;
  const BYTE* parent = PathEntry(level + 1);
  if (!parent) return -1;
  DWORD child = EntryValue(parent);
  node = IsamGetNode(level, child);
  if (!node) return -1;
  F().path[level] = {child, static_cast<WORD>(LastEntryAt(*node))};
  return 0;
}

// Goes from the root down through the first (or last) entries to a leaf.
SHORT DescendToEdge(bool last) {
  DWORD offset = F().root;
  for (int level = Top(); level >= 0; --level) {
    const NodeImage* node = IsamGetNode(level, offset);
    if (!node) return -1;
    int at = last ? LastEntryAt(*node) : 0;
    F().path[level] = {offset, static_cast<WORD>(at)};
    offset = EntryValue(node->entries + at);
  }
  return 0;
}

// Makes the leaf entry at the path the current entry; a sentinel is the end of the tree.
SHORT TakeEntry() {
  const BYTE* entry = PathEntry(0);
  if (!entry) return -1;
  if (IsSentinel(entry)) return IsamIndexFail(kIdxNoEntry);
  CopyEntry(entry, F().currentEntry);
  return 0;
}

SHORT InsertAt(int level, const BYTE* entry);

SHORT GrowRoot() {
  IsamIndexFile& f = F();
  if (f.height >= kMaxTreeLevels) return IsamIndexFail(kIdxTooDeep);
  DWORD offset;
  if (IsamAllocNode(&offset)) return -1;
  NodeImage root{};
  root.link = offset;
  root.level = static_cast<WORD>(f.height);
  root.used = kSentinelBytes;
  BuildSentinel(f.root, root.entries);
  if (IsamWriteNode(root)) return -1;
  DWORD oldRoot = f.root;
  f.root = offset;
  f.path[f.height] = {offset, 0};
  ++f.height;
  if (IsamWriteKeyRecord()) {
    f.root = oldRoot;
    --f.height;
    // The failed write may have reached the file.
    IsamWriteKeyRecord();
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}

// The node's entries with `entry` inserted at `at`.
void BuildSplitCopy(const NodeImage& node, const BYTE* entry, int at, SplitBuffer& copy) {
  int length = EntryLength(entry);
  std::memcpy(copy.bytes, node.entries, at);
  std::memcpy(copy.bytes + at, entry, length);
  std::memcpy(copy.bytes + at + length, node.entries + at, node.used - at);
  copy.used = node.used + length;
}

// The start of the first entry whose end reaches half the bytes; the left half ends after it.
int SplitEntryAt(const SplitBuffer& copy, int* leftBytes) {
  int at = 0;
  for (;;) {
    int end = at + copy.bytes[at + 4];
    if (end >= copy.used / 2) {
      *leftBytes = end;
      return at;
    }
    at = end;
  }
}

// Splits `node` (a copy of the node at the path of `level`) while inserting `entry` at `at`:
// the lower half goes to a new node on the left, whose separator goes into the parent.
SHORT Split(int level, NodeImage& node, const BYTE* entry, int at) {
  SplitBuffer copy;
  BuildSplitCopy(node, entry, at, copy);
  int half;
  int separatorAt = SplitEntryAt(copy, &half);
  BYTE separator[kMaxEntryBytes];
  CopyEntry(copy.bytes + separatorAt, separator);

  DWORD leftOffset;
  if (IsamAllocNode(&leftOffset)) return -1;
  NodeImage left{};
  left.link = leftOffset;
  left.level = static_cast<WORD>(level);
  left.used = static_cast<WORD>(half);
  std::memcpy(left.entries, copy.bytes, half);
  node.used = static_cast<WORD>(copy.used - half);
  std::memcpy(node.entries, copy.bytes + half, node.used);
  std::memset(node.entries + node.used, 0, kNodeEntryBytes - node.used);
  // The new node, then the parent's entry for it, and only then the old node without the
  // lower half: a cut between any two of these writes leaves every entry reachable (until the
  // last one, the lower half also lies in the old node still, where a walk meets it twice).
  if (IsamWriteNode(left)) return -1;
  SetEntryValue(separator, leftOffset);
  if (InsertAt(level + 1, separator)) return -1;
  if (IsamWriteNode(node)) return -1;
  if (at < half) {
    F().path[level] = {leftOffset, static_cast<WORD>(at)};
    return 0;
  }
  F().path[level] = {node.link, static_cast<WORD>(at - half)};
  return StepNext(level + 1);
}

// Inserts `entry` in the node at the path of `level`, in front of the path's entry.
SHORT InsertAt(int level, const BYTE* entry) {
  int at = F().path[level].position;
  int length = EntryLength(entry);
  if (IsamInsertIntoKeptNode(level, F().path[level].node, at, entry, length)) return 0;
  NodeImage node;
  if (IsamReadNode(level, F().path[level].node, node)) return -1;
  if (node.used + length <= kNodeEntryBytes) {
    std::memmove(node.entries + at + length, node.entries + at, node.used - at);
    std::memcpy(node.entries + at, entry, length);
    node.used = static_cast<WORD>(node.used + length);
    return IsamWriteNodeInserted(node, at, length);
  }
  if (level == Top() && GrowRoot()) return -1;
  return Split(level, node, entry, at);
}

// Whether inserting `entry` at level 0 would split the root; changes nothing.
SHORT InsertionFits(const BYTE* entry) {
  BYTE pending[kMaxEntryBytes];
  CopyEntry(entry, pending);
  for (int level = 0;; ++level) {
    NodeImage node;
    if (IsamReadNode(level, F().path[level].node, node)) return -1;
    if (node.used + EntryLength(pending) <= kNodeEntryBytes) return 0;
    if (level == Top()) return IsamIndexFail(kIdxTooDeep);
    SplitBuffer copy;
    BuildSplitCopy(node, pending, F().path[level].position, copy);
    int half;
    CopyEntry(copy.bytes + SplitEntryAt(copy, &half), pending);
  }
}

SHORT RemoveAt(int level);

// Replaces the entry at the path of `level` by `entry`, after the last entry of the node it
// leads to has changed.
SHORT ReplaceAt(int level, const BYTE* entry) {
  NodeImage node;
  if (IsamReadNode(level, F().path[level].node, node)) return -1;
  int at = F().path[level].position;
  if (at >= node.used) return IsamIndexFail(kIdxReadFailed);
  int oldLength = EntryLength(node.entries + at);
  if (at + oldLength >= node.used) {
    // The root ends with the sentinel, which never changes.
    if (level == Top()) return IsamIndexFail(kIdxReadFailed);
    BYTE upper[kMaxEntryBytes];
    CopyEntry(entry, upper);
    SetEntryValue(upper, node.link);
    if (ReplaceAt(level + 1, upper)) return -1;
  }
  std::memmove(node.entries + at, node.entries + at + oldLength, node.used - at - oldLength);
  node.used = static_cast<WORD>(node.used - oldLength);
  int length = EntryLength(entry);
  if (node.used + length <= kNodeEntryBytes) {
    std::memmove(node.entries + at + length, node.entries + at, node.used - at);
    std::memcpy(node.entries + at, entry, length);
    node.used = static_cast<WORD>(node.used + length);
    return IsamWriteNode(node);
  }
  if (level == Top() && GrowRoot()) return -1;
  return Split(level, node, entry, at);
}

// Merges a node that fell below half into a neighbour under the same parent when the two fit
// in one node; otherwise writes it as it is.
SHORT Underflow(int level, NodeImage& node) {
  if (level == Top()) return IsamWriteNode(node);
  NodeImage parent;
  if (IsamReadNode(level + 1, F().path[level + 1].node, parent)) return -1;
  int at = F().path[level + 1].position;
  if (at >= parent.used) return IsamIndexFail(kIdxReadFailed);
  if (at > 0) {
    int previousAt = at - parent.entries[at - 1];
    NodeImage left;
    if (IsamReadNode(level, EntryValue(parent.entries + previousAt), left)) return -1;
    if (left.used + node.used <= kNodeEntryBytes) {
      std::memmove(node.entries + left.used, node.entries, node.used);
      std::memcpy(node.entries, left.entries, left.used);
      node.used = static_cast<WORD>(node.used + left.used);
      if (IsamWriteNode(node)) return -1;
      F().path[level].position = static_cast<WORD>(F().path[level].position + left.used);
      F().path[level + 1].position = static_cast<WORD>(previousAt);
      // A node is freed only once nothing leads to it.
      return RemoveAt(level + 1) || IsamFreeNode(left) ? -1 : 0;
    }
  }
  int nextAt = at + EntryLength(parent.entries + at);
  if (nextAt < parent.used) {
    NodeImage right;
    if (IsamReadNode(level, EntryValue(parent.entries + nextAt), right)) return -1;
    if (right.used + node.used <= kNodeEntryBytes) {
      std::memmove(right.entries + node.used, right.entries, right.used);
      std::memcpy(right.entries, node.entries, node.used);
      right.used = static_cast<WORD>(right.used + node.used);
      if (IsamWriteNode(right)) return -1;
      F().path[level].node = right.link;
      return RemoveAt(level + 1) || IsamFreeNode(node) ? -1 : 0;
    }
  }
  return IsamWriteNode(node);
}

// Moves the path of `level` to the first entry under the path entry of the level above.
SHORT PathToChildOfParent(int level) {
  const BYTE* parent = PathEntry(level + 1);
  if (!parent) return -1;
  F().path[level] = {EntryValue(parent), 0};
  return 0;
}

// Removes the entry at the path of `level`.
SHORT RemoveAt(int level) {
  NodeImage node;
  if (IsamReadNode(level, F().path[level].node, node)) return -1;
  int at = F().path[level].position;
  if (at >= node.used) return IsamIndexFail(kIdxReadFailed);
  int length = EntryLength(node.entries + at);
  std::memmove(node.entries + at, node.entries + at + length, node.used - at - length);
  node.used = static_cast<WORD>(node.used - length);
  std::memset(node.entries + node.used, 0, kNodeEntryBytes - node.used);

  if (node.used == 0) {
    // Only a node that is not the rightmost of its level can empty: those end with a sentinel.
    if (level == Top()) return IsamIndexFail(kIdxReadFailed);
    if (RemoveAt(level + 1) || IsamFreeNode(node)) return -1;
    const NodeImage* parent = IsamGetNode(level + 1, F().path[level + 1].node);
    if (!parent) return -1;
    if (F().path[level + 1].position >= parent->used) return 0;
    return PathToChildOfParent(level);
  }

  if (at >= node.used && level < Top()) {
    // The parent's entry first: cut before the node is written, the node still ends with the
    // removed entry, which no search leads to any more; the other way round a search between
    // the two would end in the node and find no entry to stop at.
    BYTE separator[kMaxEntryBytes];
    CopyEntry(node.entries + LastEntryAt(node), separator);
    SetEntryValue(separator, node.link);
    if (ReplaceAt(level + 1, separator)) return -1;
  }
  if (node.used < kUnderflowBytes) {
    if (Underflow(level, node)) return -1;
  } else if (IsamWriteNode(node)) {
    return -1;
  }
  const NodeImage* holder = IsamGetNode(level, F().path[level].node);
  if (!holder) return -1;
  if (F().path[level].position < holder->used || level == Top()) return 0;
  if (StepNext(level + 1)) return IsamIndexResult() == kIdxNoEntry ? IsamIndexClear() : -1;
  return PathToChildOfParent(level);
}

// Checks shared by insert and delete.
SHORT BeginChange(SHORT slot) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  f->pathAtCurrent = false;
  if (!f->root) return IsamIndexFail(kIdxNoTree);
  if (!(f->mode & kIsamWrite)) return IsamIndexFail(kIdxNoWriteAccess);
  return 0;
}

// Ends a tree change begun with IsamBeginNodeChange: a failed one is put back.
SHORT EndChange(SHORT result) {
  IsamEndNodeChange(result != 0);
  return result;
}

SHORT Position(int mode, const void* key, int length, LONG position, bool pathAtCurrent) {
  IsamIndexFile& f = F();
  if (!f.root) return IsamIndexFail(kIdxNoTree);
  if (mode < 0 || mode > kIndexBeforePosition) return IsamIndexFail(kIdxBadMode);
  int compared;
  switch (mode) {
    case kIndexFirst:
      if (DescendToEdge(false)) return -1;
      return TakeEntry();
    case kIndexLast:
      if (DescendToEdge(true) || StepPrevious(0)) return -1;
      return TakeEntry();
    case kIndexNext:
    case kIndexPrevious: {
      if (f.currentKey != f.selectedKey) return IsamIndexFail(kIdxNoCurrent);
      if (pathAtCurrent) {
        // The search from the root would retrace the path to the current entry.
        if (mode == kIndexNext ? StepNext(0) : StepPrevious(0)) return -1;
        return TakeEntry();
      }
      BYTE saved[kMaxEntryBytes];
      CopyEntry(f.currentEntry, saved);
      if (Descend(saved, true, &compared)) return -1;
      if (mode == kIndexNext && compared == 0 && StepNext(0)) return -1;
      if (mode == kIndexPrevious && StepPrevious(0)) return -1;
      return TakeEntry();
    }
    default:
      break;
  }
  int base = mode >= kIndexAtOrAfterPosition ? mode - 5 : mode;
  LONG searchPosition = position;
  if (mode < kIndexAtOrAfterPosition)
    searchPosition = (base == kIndexAtOrAfter || base == kIndexEqual || base == kIndexBefore)
                         ? 1
                         : static_cast<LONG>(kSentinelValue);
  BYTE search[kMaxEntryBytes];
  if (SHORT code = BuildEntry(static_cast<const BYTE*>(key), length, searchPosition, Duplicates(), search))
    return IsamIndexFail(code);
  if (Descend(search, mode != kIndexEqual, &compared)) return -1;
  switch (base) {
    case kIndexAfter:
      if (compared == 0 && StepNext(0)) return -1;
      break;
    case kIndexEqual:
      if (compared != 0) return IsamIndexFail(kIdxNoEntry);
      break;
    case kIndexAtOrBefore:
      if (compared > 0 && StepPrevious(0)) return -1;
      break;
    case kIndexBefore:
      if (StepPrevious(0)) return -1;
      break;
    default:
      break;
  }
  return TakeEntry();
}

}  // namespace

SHORT IsamIndexCreateTree(SHORT slot, WORD duplicates) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  if ((f->mode & (kIsamWrite | kIsamExclusive)) != (kIsamWrite | kIsamExclusive))
    return IsamIndexFail(kIdxNoWriteAccess);
  f->pathAtCurrent = false;
  if (f->root) return IsamIndexFail(kIdxTreeExists);
  IsamBeginNodeChange();
  DWORD offset;
  if (IsamAllocNode(&offset)) return EndChange(-1);
  NodeImage leaf{};
  leaf.link = offset;
  leaf.level = 0;
  leaf.used = kSentinelBytes;
  BuildSentinel(kSentinelValue, leaf.entries);
  if (IsamWriteNode(leaf)) return EndChange(-1);
  f->root = offset;
  f->height = 1;
  f->duplicates = duplicates ? 1 : 0;
  f->currentKey = -1;
  if (IsamWriteKeyRecord()) {
    f->duplicates = 0;
    IsamIndexFail(kIdxHeadWriteFailed);
    return EndChange(-1);
  }
  return EndChange(0);
}

SHORT IsamIndexDropTree(SHORT slot) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  if ((f->mode & (kIsamWrite | kIsamExclusive)) != (kIsamWrite | kIsamExclusive))
    return IsamIndexFail(kIdxNoWriteAccess);
  f->pathAtCurrent = false;
  if (!f->root) return IsamIndexFail(kIdxNoTree);
  IsamIndexFile saved = *f;
  f->root = 0;
  f->duplicates = 0;
  f->height = 0;
  f->currentKey = -1;
  if (IsamWriteKeyRecord()) {
    f->root = saved.root;
    f->duplicates = saved.duplicates;
    f->height = saved.height;
    // The failed write may have reached the file.
    IsamWriteKeyRecord();
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}

SHORT IsamIndexInsert(SHORT slot, const void* key, int length, LONG position) {
  if (BeginChange(slot)) return -1;
  BYTE entry[kMaxEntryBytes];
  if (SHORT code = BuildEntry(static_cast<const BYTE*>(key), length, position, Duplicates(), entry))
    return IsamIndexFail(code);
  int compared = 1;
  // A node the shortcut could not read is left to the search to meet or pass by.
  if (!DescendPastLast(entry) && (IsamIndexClear() || Descend(entry, true, &compared))) return -1;
  if (compared == 0) return IsamIndexFail(kIdxDuplicate);
  if (F().height >= kMaxTreeLevels && InsertionFits(entry)) return -1;
  IsamBeginNodeChange();
  return EndChange(InsertAt(0, entry));
}

SHORT IsamIndexDelete(SHORT slot, const void* key, int length, LONG position) {
  if (BeginChange(slot)) return -1;
  BYTE entry[kMaxEntryBytes];
  if (SHORT code = BuildEntry(static_cast<const BYTE*>(key), length, position, Duplicates(), entry))
    return IsamIndexFail(code);
  int compared;
  if (Descend(entry, true, &compared)) return -1;
  if (compared != 0) return IsamIndexFail(kIdxNoEntry);
  IsamBeginNodeChange();
  return EndChange(RemoveAt(0));
}

bool IsamIndexRefused(SHORT code) {
  return code == kIdxDuplicate || code == kIdxNoEntry || code == kIdxKeyTooLong || code == kIdxBadPosition;
}

SHORT IsamIndexRead(SHORT slot, int mode, const void* key, int length, LONG position,
                    void* keyOut, int* keyLength, LONG* recordPosition) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  bool pathAtCurrent = f->pathAtCurrent;
  f->pathAtCurrent = false;
  if (Position(mode, key, length, position, pathAtCurrent)) {
    f->currentKey = -1;
    return -1;
  }
  f->currentKey = f->selectedKey;
  f->pathAtCurrent = true;
  int bytes = EntryKeyLength(f->currentEntry, Duplicates());
  std::memcpy(keyOut, EntryKey(f->currentEntry), bytes);
  *keyLength = bytes;
  *recordPosition = static_cast<LONG>(EntryValue(f->currentEntry));
  return 0;
}

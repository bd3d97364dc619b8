#include "data/engine/tree_builder.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#include "data/engine/index_entry.h"
#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/node_cache.h"

namespace {

// Eight key bytes from `from` as a big-endian number, zeros past the key's end: of two keys
// the one with the smaller numbers is the smaller, and equal numbers leave it to the rest.
uint64_t KeyWord(const BYTE* key, int length, int from) {
  BYTE bytes[8] = {};
  if (length > from) std::memcpy(bytes, key + from, std::min(length - from, 8));
  uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return __builtin_bswap64(value);
}

// Lays `items`, entries in ascending order ending with a sentinel, into new nodes of `level`,
// each filled from the left; when the last would be less than half full, it and the one before
// share their entries evenly, as a split shares them. `above` receives each node's last entry
// with the node's offset for its value, which is the level above's entry for the node.
SHORT LayLevel(int level, const std::vector<const BYTE*>& items, std::vector<BYTE>& above, size_t* nodes) {
  std::vector<size_t> ends;  // where each node's entries end in `items`
  int used = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    int length = EntryLength(items[i]);
    if (used + length > kNodeEntryBytes) {
      ends.push_back(i);
      used = 0;
    }
    used += length;
  }
  ends.push_back(items.size());
  if (ends.size() >= 2 && used < kUnderflowBytes) {
    size_t from = ends.size() >= 3 ? ends[ends.size() - 3] : 0;
    int total = 0;
    for (size_t i = from; i < items.size(); ++i) total += EntryLength(items[i]);
    // The first entry whose end reaches half goes to the left node, as in a split.
    size_t i = from;
    for (int left = 0; left < total / 2; ++i) left += EntryLength(items[i]);
    ends[ends.size() - 2] = i;
  }
  *nodes = ends.size();
  above.clear();
  size_t first = 0;
  for (size_t end : ends) {
    NodeImage node{};
    if (IsamAllocNode(&node.link)) return -1;
    node.level = static_cast<WORD>(level);
    for (size_t i = first; i < end; ++i) {
      int length = EntryLength(items[i]);
      std::memcpy(node.entries + node.used, items[i], length);
      node.used = static_cast<WORD>(node.used + length);
    }
    if (IsamWriteNode(node)) return -1;
    const BYTE* last = items[end - 1];
    size_t at = above.size();
    above.insert(above.end(), last, last + EntryLength(last));
    SetEntryValue(above.data() + at, node.link);
    first = end;
  }
  return 0;
}

}  // namespace

bool IsamTreeBuilder::LessByBytes(const Item& a, const Item& b) const {
  return CompareEntry(bytes_.data() + a.at, bytes_.data() + b.at, duplicates_, true) < 0;
}

void IsamTreeBuilder::Expect(size_t more) {
  try {
    items_.reserve(items_.size() + more);
  } catch (const std::exception&) {
    // Without room made, the entries find it as they come, or fail there.
  }
}

SHORT IsamTreeBuilder::Add(const BYTE* key, int length, LONG position) {
  BYTE entry[kMaxEntryBytes];
  if (SHORT code = BuildEntry(key, length, position, duplicates_, entry)) return IsamIndexFail(code);
  size_t at = bytes_.size();
  // Items note where their bytes are in 32 bits.
  if (at > UINT32_MAX - kMaxEntryBytes) return IsamIndexFail(kIdxNoMemory);
  try {
    bytes_.insert(bytes_.end(), entry, entry + EntryLength(entry));
    uint64_t tail = uint64_t(length) << 32 | (duplicates_ ? static_cast<DWORD>(position) : 0);
    items_.push_back({{KeyWord(key, length, 0), KeyWord(key, length, 8)}, tail, static_cast<uint32_t>(at)});
  } catch (const std::bad_alloc&) {
    bytes_.resize(at);
    return IsamIndexFail(kIdxNoMemory);
  }
  // Entries that come in ascending order, as record keys do, need no sorting.
  if (ascending_ && items_.size() > 1 && !Less(items_[items_.size() - 2], items_.back())) ascending_ = false;
  return 0;
}

SHORT IsamTreeBuilder::Sort() {
  if (ascending_) return 0;
  std::sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) { return Less(a, b); });
  for (size_t i = 1; i < items_.size(); ++i)
    if (!Less(items_[i - 1], items_[i])) return IsamIndexFail(kIdxDuplicate);
  ascending_ = true;
  return 0;
}

SHORT IsamTreeBuilder::LayNodes(DWORD* root, WORD* height) {
  BYTE sentinel[kSentinelBytes];
  BuildSentinel(kSentinelValue, sentinel);
  std::vector<const BYTE*> items;
  std::vector<BYTE> separators, above;
  try {
    items.reserve(items_.size() + 1);
    for (const Item& item : items_) items.push_back(bytes_.data() + item.at);
    items.push_back(sentinel);
    for (int level = 0; level < kMaxTreeLevels; ++level) {
      size_t nodes;
      if (LayLevel(level, items, above, &nodes)) return -1;
      if (nodes == 1) {
        *root = EntryValue(above.data());
        *height = static_cast<WORD>(level + 1);
        return 0;
      }
      separators.swap(above);
      items.clear();
      for (size_t at = 0; at < separators.size(); at += EntryLength(separators.data() + at))
        items.push_back(separators.data() + at);
    }
  } catch (const std::bad_alloc&) {
    return IsamIndexFail(kIdxNoMemory);
  }
  return IsamIndexFail(kIdxTooDeep);
}

SHORT IsamTreeBuilder::Build(SHORT slot) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  constexpr WORD kNeeded = kIsamWrite | kIsamExclusive | kIsamIndexDeferNodes;
  if ((f->mode & kNeeded) != kNeeded) return IsamIndexFail(kIdxNoWriteAccess);
  f->pathAtCurrent = false;
  if (f->root) return IsamIndexFail(kIdxTreeExists);
  DWORD root;
  WORD height;
  if (Sort()) return -1;
  SHORT laid = LayNodes(&root, &height);
  // The nodes hold the entries now; trees built side by side need not keep both.
  std::vector<BYTE>().swap(bytes_);
  std::vector<Item>().swap(items_);
  if (laid) return -1;
  f->root = root;
  f->height = height;
  f->duplicates = duplicates_ ? 1 : 0;
  f->currentKey = -1;
  if (IsamWriteKeyRecord()) {
    f->root = 0;
    f->height = 0;
    f->duplicates = 0;
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}

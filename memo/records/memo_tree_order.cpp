#include "memo/records/memo_tree_order.h"

#include <cstring>
#include <unordered_map>

#include "data/core/record_type_numbers.h"
#include "data/engine/record_file.h"
#include "data/store/initial_records.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_write.h"
#include "memo/records/memo_finds.h"
#include "memo/records/memo_record.h"
#include "util/memo/memo_tree.h"
#include "util/records/found_records.h"

namespace {

// The division of its own kind ("社名・店名"), not a group.
constexpr int32_t kShopDivision = 0xFFFFFF;
constexpr int32_t kFirstGroupDivision = 3;

// The heads of the entries' memos. A long order reads them in one pass over the memo records,
// far quicker than a read by key each; a short one reads by key.
class EntryHeads {
 public:
  explicit EntryHeads(size_t entries) : onePass_(entries >= kEntriesReadInOnePass) {
    if (!onePass_) return;
    for (const RecordBytes& found : FindAllMemos()) {
      MemoRecord memo = MemoRecord::Of(found.data(), found.size());
      if (!memo.empty()) heads_.emplace(PackedKey(memo.key()), std::move(memo));
    }
  }
  // The head of the key, empty when the memo is not there.
  MemoRecord Get(const RecKey& key) const {
    if (!onePass_) return MemoRecord::ReadHead(key);
    auto found = heads_.find(PackedKey(key));
    return found == heads_.end() ? MemoRecord() : found->second;
  }

 private:
  static constexpr size_t kEntriesReadInOnePass = 256;
  bool onePass_;
  std::unordered_map<uint64_t, MemoRecord> heads_;
};

}  // namespace

bool IsGroupDivisionRoot(const MemoChain& memo) {
  RecKey owner;
  std::memcpy(&owner, &memo.owner, sizeof owner);
  return memo.division != kShopDivision && memo.division >= kFirstGroupDivision && !HasKey(owner);
}

std::vector<BYTE> BuildMemoTreeRecord(const MemoLoadTree& tree) {
  if (tree.empty()) return {};
  std::vector<MemoTreeEntry> entries;
  for (const MemoLoadTree::Placed& placed : tree.PreOrder())
    entries.push_back({tree.item(placed.index).key, placed.depth});
  return MakeMemoTreeBlock(entries);
}

bool ReadMemoTreeOrder(std::vector<MemoTreeEntry>* entries, int32_t* updateTime) {
  RecordBytes stored = ReadRecord(kMemoTreeType, RecKey{});
  std::vector<MemoTreeEntry> read;
  if (!ReadMemoTreeBlock(stored.data(), stored.size(), &read)) return false;
  if (HasKey(read[0].key) || read[0].key.word[0] != 0 || read[0].depth != 0) return false;
  std::memcpy(updateTime, stored.data() + kMemoTreeUpdateTimeAt, sizeof *updateTime);
  *entries = std::move(read);
  return true;
}

bool FillTreeFromOrder(const std::vector<MemoTreeEntry>& entries, bool fromRecord, MemoLoadTree& tree) {
  size_t first = 0;
  if (fromRecord) {
    if (entries.empty()) return false;
    MemoRecord top = MemoRecord::ReadHead(entries[0].key);
    if (top.empty()) return false;
    tree.SetTop(top.chain());
    first = 1;
  } else if (tree.empty()) {
    return false;
  }
  EntryHeads heads(entries.size());
  int last = MemoLoadTree::kTop;
  int32_t lastDepth = 0;
  int32_t skipBelow = -1;  // the depth of a group division's root whose entries are passed over
  for (size_t at = first; at < entries.size(); ++at) {
    const MemoTreeEntry& entry = entries[at];
    if (skipBelow >= 0 && entry.depth > skipBelow) continue;
    skipBelow = -1;
    MemoRecord memo = heads.Get(entry.key);
    if (memo.empty()) continue;
    if (fromRecord && IsGroupDivisionRoot(memo.chain())) {
      skipBelow = entry.depth;
      continue;
    }
    if (entry.depth < 1 || entry.depth > lastDepth + 1) return false;
    int parent = last;
    for (int32_t climb = lastDepth - entry.depth + 1; climb > 0; --climb) parent = tree.item(parent).parent;
    if (parent == MemoLoadTree::kNone) return false;
    int added = tree.Add(parent, memo.chain());
    if (added == MemoLoadTree::kNone) return false;
    last = added;
    lastDepth = entry.depth;
  }
  return true;
}

bool SaveTreeOrder(const MemoLoadTree& tree, KeptTreeOrder& kept, bool compare) {
  return SaveTreeOrderRecord(BuildMemoTreeRecord(tree), kept, compare);
}

bool SaveTreeOrderRecord(std::vector<BYTE> record, KeptTreeOrder& kept, bool compare) {
  if (record.empty()) return false;
  if (record.size() > kLongestRecord) {
    // An order left behind would put back a tree that no longer is: an order of no entries,
    // which no reader takes, sends the next opening through the chain, which is always right.
    std::vector<BYTE> none = MakeMemoTreeBlock({});
    none.resize(kTreeRecordSize, 0);
    if (!ReadRecord(kMemoTreeType, RecKey{}).empty()) RewriteDBRecord(kMemoTreeType, none.data(), DWORD(none.size()));
    kept.record.clear();
    return false;
  }
  // The update times in the heads differ by nature: the entries decide.
  bool changed = !compare || kept.record.size() != record.size() ||
                 std::memcmp(kept.record.data() + sizeof(MemoTreeHead), record.data() + sizeof(MemoTreeHead),
                             record.size() - sizeof(MemoTreeHead)) != 0;
  if (!changed) {
    SetFileDirty(kMemoTreeType, FALSE);
    return true;
  }
  // The data library stores no record of this type shorter than its first one: the entries
  // are followed by zeros, which readers pass over by the count.
  std::vector<BYTE> written = record;
  if (written.size() < kTreeRecordSize) written.resize(kTreeRecordSize, 0);
  std::vector<BYTE> stored = written;
  if (WriteDBRecord(kMemoTreeType, written.data(), DWORD(written.size())) != kRecordDone) {
    written = stored;
    if (RewriteDBRecord(kMemoTreeType, written.data(), DWORD(written.size())) != kRecordDone) return false;
  }
  kept.record = std::move(record);
  return true;
}

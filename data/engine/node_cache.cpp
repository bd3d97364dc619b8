#include "data/engine/node_cache.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/engine/index_entry.h"
#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"

namespace {

struct CacheEntry {
  SHORT owner = -1;         // index file slot; -1 = free
  bool duplicates = false;  // the kind of tree the entries were checked for
  int level = 0;            // the list the entry is on
  int newer = -1, older = -1;
  int nextOfOwner = -1, previousOfOwner = -1;  // the owner's entries, for dropping them
  NodeImage image;
  NodeEntryStarts starts;  // of `image`, found when first asked for
};

// The starts of the entries of `image`, found again after a change of the image (a sound node
// has at least its sentinel, so a count of 0 means not found yet).
const NodeEntryStarts& StartsOf(const NodeImage& image, NodeEntryStarts& starts) {
  if (starts.count == 0)
    for (int at = 0; at < image.used; at += EntryLength(image.entries + at)) starts.at[starts.count++] = static_cast<WORD>(at);
  return starts;
}

// One entry of `length` bytes that went in at byte `at` of a node.
struct Insertion {
  int at;
  int length;
};

// The starts of a node's entries after `inserted`, from those before; found again later when
// they were not known or `at` was not the start of an entry.
void CarryStarts(NodeEntryStarts& starts, const Insertion* inserted) {
  if (!inserted || starts.count == 0) {
    starts.count = 0;
    return;
  }
  WORD* end = starts.at + starts.count;
  WORD* from = std::lower_bound(starts.at, end, inserted->at);
  if (from == end || *from != inserted->at) {
    starts.count = 0;
    return;
  }
  std::memmove(from + 1, from, (end - from) * sizeof *from);
  for (WORD* at = from + 1; at <= end; ++at) *at = static_cast<WORD>(*at + inserted->length);
  ++starts.count;
}

// Cached nodes belong to owners: one for each open index file slot that has used the cache,
// and one for each file closed with its nodes kept, which an open of the file takes over.
constexpr int kRetainedFiles = 16;
constexpr int kOwners = kIndexFileSlots + kRetainedFiles;

struct RetainedFile {
  bool used = false;
  uint64_t age = 0;  // when it was kept; the oldest goes first
  IsamFileState state{};
  SHORT owner = -1;
};

// The entries, found by owner and node offset; those in use are on one list per level, most
// recently used first, and on one list per owner, so that closing a file visits its own only.
struct Cache {
  Cache() { Clear(); }
  void Clear() {
    where.clear();
    free.clear();
    for (int level = 0; level < kMaxTreeLevels; ++level) newest[level] = oldest[level] = -1;
    for (int& first : firstOfOwner) first = -1;
    for (SHORT& owner : ownerOfSlot) owner = -1;
    for (RetainedFile& file : retained) file = RetainedFile{};
    freeOwners.clear();
    for (int owner = kOwners - 1; owner >= 0; --owner) freeOwners.push_back(static_cast<SHORT>(owner));
    for (int i = kNodeCacheEntries - 1; i >= 0; --i) {
      entries[i].owner = -1;
      entries[i].newer = entries[i].older = -1;
      entries[i].nextOfOwner = entries[i].previousOfOwner = -1;
      free.push_back(i);
    }
  }
  CacheEntry entries[kNodeCacheEntries];
  std::unordered_map<uint64_t, int> where;
  int newest[kMaxTreeLevels];
  int oldest[kMaxTreeLevels];
  int firstOfOwner[kOwners];
  SHORT ownerOfSlot[kIndexFileSlots];
  std::vector<SHORT> freeOwners;  // never empty when a slot needs one: there are enough for all
  RetainedFile retained[kRetainedFiles];
  uint64_t retainedSoFar = 0;
  std::vector<int> free;
};

// Made on first use, so that it is ready whenever the engine is first called.
Cache& TheCache() {
  static Cache* cache = new Cache;
  return *cache;
}

bool NodeIsSound(const NodeImage& node, int level, DWORD offset, bool duplicates) {
  return node.link == offset && node.level == level && node.used >= kSentinelBytes &&
         node.used <= kNodeEntryBytes && EntriesAreSound(node.entries, node.used, duplicates);
}

// The images of nodes written to a file opened with kIsamIndexDeferNodes and not yet in it:
// what the file holds as far as anyone reading it can tell. They are served from here rather
// than from the cache. A new file's nodes lie one after another, so they are kept in a table
// by node number, which a lookup indexes rather than searches.
struct KeptNode {
  NodeImage image;
  NodeEntryStarts starts;
};

// Each on a cache line of its own, as threads grow files side by side.
class alignas(64) DeferredNodes {
 public:
  KeptNode* Find(DWORD offset) {
    size_t n = Number(offset);
    return n < nodes_.size() ? nodes_[n].get() : nullptr;
  }
  void Put(const NodeImage& node, const Insertion* inserted) {
    size_t n = Number(node.link);
    if (n >= nodes_.size()) nodes_.resize(n + 1);
    if (!nodes_[n]) nodes_[n] = std::make_unique<KeptNode>();
    nodes_[n]->image = node;
    CarryStarts(nodes_[n]->starts, inserted);
  }
  void Erase(DWORD offset) {
    size_t n = Number(offset);
    if (n < nodes_.size()) nodes_[n].reset();
  }
  void Clear() {
    nodes_.clear();
    endMark = 0;
  }
  // The kept node of number `n`, handed over (null when none is kept), and one taken in.
  std::unique_ptr<KeptNode> Take(size_t n) { return n < nodes_.size() ? std::move(nodes_[n]) : nullptr; }
  void Keep(std::unique_ptr<KeptNode> node) {
    size_t n = Number(node->image.link);
    if (n >= nodes_.size()) nodes_.resize(n + 1);
    nodes_[n] = std::move(node);
  }
  static size_t Number(DWORD offset) { return (offset - kIndexHeadBytes) / kNodeBytes; }
  // Calls `visit` with every kept image, in file order.
  template <typename Visit>
  bool ForEach(Visit visit) const {
    for (const auto& node : nodes_)
      if (node && !visit(node->image)) return false;
    return true;
  }

 private:
  std::vector<std::unique_ptr<KeptNode>> nodes_;

 public:
  // Where the last growth of the file marked its new end; 0 when it has not grown.
  DWORD endMark = 0;
};

DeferredNodes g_deferred[kAllIndexFileSlots];

bool Defers(const IsamIndexFile* f) { return (f->mode & kIsamIndexDeferNodes) != 0; }
// An in-memory file keeps all its nodes itself and never uses the shared cache, so that threads
// each building one such file share nothing.
bool InMemory(const IsamIndexFile* f) { return (f->mode & kIsamIndexInMemory) != 0; }

// The two bytes that mark the end of a grown file.
constexpr BYTE kEndMark[2] = {0xFE, 0xFE};

// The kept node of the current file at `offset`, or null.
KeptNode* FindKept(DWORD offset) {
  IsamIndexFile* f = IsamIndexCurrent();
  return Defers(f) ? g_deferred[f->slot].Find(offset) : nullptr;
}

// The kept image of the current file's node at `offset`, or null.
NodeImage* FindDeferred(DWORD offset) {
  KeptNode* kept = FindKept(offset);
  return kept ? &kept->image : nullptr;
}

// Node writes of a file gathered into runs (IsamGatherNodeWrites): a write of the node right
// after the last one gathered joins the run, any other write of the file first sends the run
// in one transfer. The file so receives the same bytes in the same order as one write
// per node would give it; only fewer transfers carry them. Nodes are 2,048 bytes at multiples
// of 2,048, so a transfer cut short at a page ends between two nodes, as a cut between writes.
constexpr DWORD kRunNodes = 16;

// While a file gathers, the file's head, the key records and the first image of every node it
// writes are kept as they were when the gathering began: a change after the first that fails,
// or a run that fails to reach the file, and the whole gathering is put back. A change that
// ended could otherwise not be undone, its nodes not being in the file as it ended.
struct alignas(64) GatheredRun {
  bool gathering = false;
  bool failed = false;  // a run's transfer failed since gathering began
  DWORD start = 0;
  DWORD count = 0;
  std::vector<DiskNode> nodes;
  DWORD freeHead = 0, lastUsedByte = 0, lastAllocatedByte = 0;
  std::vector<std::pair<DWORD, DiskNode>> originals;
  std::vector<std::pair<SHORT, KeyRecord>> keyRecords;
  bool keyRecordUnknown = false;  // one was written whose earlier value was not known
};

GatheredRun g_runs[kAllIndexFileSlots];

void ReleaseCachedNode(DWORD offset);

// Sends the current file's gathered run. A failed transfer may have reached the file in part:
// the cache gives up the run's nodes, and the failure is the caller's and the gathering's.
SHORT SendRun() {
  IsamIndexFile* f = IsamIndexCurrent();
  GatheredRun& run = g_runs[f->slot];
  if (run.count == 0) return 0;
  const DWORD start = run.start, count = run.count;
  run.count = 0;
  if (IsamWriteFile(f->handleSlot, start, run.nodes.data(), static_cast<WORD>(count * kNodeBytes)) == 0) return 0;
  for (DWORD n = 0; n < count; ++n) ReleaseCachedNode(start + n * kNodeBytes);
  run.failed = true;
  return IsamIndexFail(kIdxWriteFailed);
}

// Transfers of the current file other than a gathered node write. A write sends the run
// first; a read only when it reads a node the run holds, so that when the run goes never
// depends on what the cache held.
SHORT ReadIndex(DWORD offset, void* buffer, WORD count) {
  const GatheredRun& run = g_runs[IsamIndexCurrent()->slot];
  if (run.count > 0 && offset < run.start + run.count * kNodeBytes && offset + count > run.start && SendRun())
    return -1;
  return IsamReadFile(IsamIndexCurrent()->handleSlot, offset, buffer, count);
}

SHORT WriteIndex(DWORD offset, const void* buffer, WORD count) {
  if (SendRun()) return -1;
  return IsamWriteFile(IsamIndexCurrent()->handleSlot, offset, buffer, count);
}

// Writes a node of the current file at its own offset, or gathers it while the file gathers
// its writes.
SHORT WriteNodeBytes(const NodeImage& node) {
  GatheredRun& run = g_runs[IsamIndexCurrent()->slot];
  const DWORD offset = node.link;
  if (!run.gathering) {
    DiskNode disk;
    NodeToDisk(node, disk);
    return WriteIndex(offset, &disk, sizeof disk);
  }
  if (run.count > 0 && (offset != run.start + run.count * kNodeBytes || run.count == kRunNodes) && SendRun())
    return -1;
  if (run.nodes.size() < kRunNodes) run.nodes.resize(kRunNodes);
  if (run.count == 0) run.start = offset;
  NodeToDisk(node, run.nodes[run.count++]);
  return 0;
}

// The bytes of the node at `offset` of the current file: kept in memory or read.
SHORT ReadDisk(DWORD offset, DiskNode& disk) {
  if (NodeImage* kept = FindDeferred(offset)) {
    NodeToDisk(*kept, disk);
    return 0;
  }
  return ReadIndex(offset, &disk, sizeof disk);
}

// Reads and checks a node from the current file.
SHORT ReadFromFile(int level, DWORD offset, NodeImage& out) {
  IsamIndexFile* f = IsamIndexCurrent();
  DiskNode disk;
  if (ReadDisk(offset, disk)) return IsamIndexFail(kIdxReadFailed);
  NodeFromDisk(disk, out);
  if (!NodeIsSound(out, level, offset, f->duplicates)) return IsamIndexFail(kIdxReadFailed);
  return 0;
}

uint64_t Where(SHORT owner, DWORD offset) { return (uint64_t(uint16_t(owner)) << 32) | offset; }

void Unlink(int i) {
  CacheEntry& e = TheCache().entries[i];
  (e.newer >= 0 ? TheCache().entries[e.newer].older : TheCache().newest[e.level]) = e.older;
  (e.older >= 0 ? TheCache().entries[e.older].newer : TheCache().oldest[e.level]) = e.newer;
  e.newer = e.older = -1;
}

void LinkNewest(int i) {
  CacheEntry& e = TheCache().entries[i];
  e.level = std::min<int>(e.image.level, kMaxTreeLevels - 1);
  e.newer = -1;
  e.older = TheCache().newest[e.level];
  (e.older >= 0 ? TheCache().entries[e.older].newer : TheCache().oldest[e.level]) = i;
  TheCache().newest[e.level] = i;
}

void UnlinkFromOwner(CacheEntry& entry) {
  Cache& c = TheCache();
  (entry.previousOfOwner >= 0 ? c.entries[entry.previousOfOwner].nextOfOwner : c.firstOfOwner[entry.owner]) =
      entry.nextOfOwner;
  if (entry.nextOfOwner >= 0) c.entries[entry.nextOfOwner].previousOfOwner = entry.previousOfOwner;
  entry.nextOfOwner = entry.previousOfOwner = -1;
}

void LinkToOwner(CacheEntry& entry, SHORT owner) {
  int i = static_cast<int>(&entry - TheCache().entries);
  entry.owner = owner;
  TheCache().where[Where(owner, entry.image.link)] = i;
  int& first = TheCache().firstOfOwner[owner];
  entry.previousOfOwner = -1;
  entry.nextOfOwner = first;
  if (first >= 0) TheCache().entries[first].previousOfOwner = i;
  first = i;
}

void Release(CacheEntry& entry) {
  if (entry.owner < 0) return;
  int i = static_cast<int>(&entry - TheCache().entries);
  TheCache().where.erase(Where(entry.owner, entry.image.link));
  Unlink(i);
  UnlinkFromOwner(entry);
  entry.owner = -1;
  TheCache().free.push_back(i);
}

// The owner of a slot's cached nodes, taken from those free when the slot has none yet.
SHORT OwnerOf(SHORT slot) {
  SHORT& owner = TheCache().ownerOfSlot[slot];
  if (owner < 0) {
    owner = TheCache().freeOwners.back();
    TheCache().freeOwners.pop_back();
  }
  return owner;
}

CacheEntry* FindCached(DWORD offset) {
  auto found = TheCache().where.find(Where(OwnerOf(IsamIndexCurrent()->slot), offset));
  return found == TheCache().where.end() ? nullptr : &TheCache().entries[found->second];
}

void ReleaseCachedNode(DWORD offset) {
  if (CacheEntry* cached = FindCached(offset)) Release(*cached);
}

// A free entry, else the least recently used of those holding the lowest level (leaves go
// first, upper levels stay). It comes back free.
CacheEntry& ChooseVictim() {
  if (TheCache().free.empty()) {
    for (int level = 0; level < kMaxTreeLevels; ++level) {
      if (TheCache().oldest[level] >= 0) {
        Release(TheCache().entries[TheCache().oldest[level]]);
        break;
      }
    }
  }
  CacheEntry& entry = TheCache().entries[TheCache().free.back()];
  TheCache().free.pop_back();
  return entry;
}

// Puts a free entry, with its image read, in use by the current file.
void Adopt(CacheEntry& entry) {
  int i = static_cast<int>(&entry - TheCache().entries);
  entry.duplicates = IsamIndexCurrent()->duplicates != 0;
  LinkToOwner(entry, OwnerOf(IsamIndexCurrent()->slot));
  LinkNewest(i);
}

void Forget(CacheEntry& entry) {
  TheCache().free.push_back(static_cast<int>(&entry - TheCache().entries));
}

// A cached node checked for the other kind of tree is checked again: a damaged link may lead
// from one tree into another.
bool UsableFor(CacheEntry& entry, int level) {
  bool duplicates = IsamIndexCurrent()->duplicates != 0;
  if (entry.image.level != level) return false;
  if (entry.duplicates != duplicates) {
    if (!EntriesAreSound(entry.image.entries, entry.image.used, duplicates)) return false;
    entry.duplicates = duplicates;
  }
  return true;
}

// What a tree change started with, for putting it back when one of its writes fails. Each on a
// cache line of its own, as threads change files side by side.
struct alignas(64) NodeChange {
  bool active = false;
  DWORD freeHead, lastUsedByte, lastAllocatedByte;
  DWORD root;
  WORD height;
  std::vector<std::pair<DWORD, DiskNode>> nodes;
};

// One for each file, as each thread changes a file of its own.
NodeChange g_changes[kAllIndexFileSlots];

NodeChange& TheChange() { return g_changes[IsamIndexCurrent()->slot]; }

// Keeps the image the file holds at `offset` before the change first writes there. A node past
// the used part of the file held nothing yet; a file that defers its nodes is being built and
// is thrown away when building fails, so nothing of it is kept for putting back.
// Adds the image the file holds (or, while gathering, is about to hold) at `offset` to `kept`
// unless it holds one for it already.
SHORT KeepImage(std::vector<std::pair<DWORD, DiskNode>>& kept, DWORD offset) {
  for (const auto& image : kept)
    if (image.first == offset) return 0;
  kept.emplace_back();
  kept.back().first = offset;
  DiskNode& disk = kept.back().second;
  // The cache writes through (or gathers), so before a node is written its copy is the file's.
  if (NodeImage* deferred = FindDeferred(offset)) {
    NodeToDisk(*deferred, disk);
  } else if (CacheEntry* cached = FindCached(offset)) {
    NodeToDisk(cached->image, disk);
  } else if (ReadDisk(offset, disk)) {
    kept.pop_back();
    return IsamIndexFail(kIdxReadFailed);
  }
  return 0;
}

SHORT KeepOriginal(DWORD offset) {
  IsamIndexFile* f = IsamIndexCurrent();
  if (Defers(f)) return 0;
  // A change that fails while the file gathers has the whole gathering put back, its own
  // nodes with it: the gathering's images are all it needs.
  GatheredRun& run = g_runs[f->slot];
  if (run.gathering) return offset <= run.lastUsedByte ? KeepImage(run.originals, offset) : 0;
  NodeChange& change = TheChange();
  if (!change.active || offset > change.lastUsedByte) return 0;
  return KeepImage(change.nodes, offset);
}

void RewriteHead(DWORD freeHead, DWORD lastUsedByte, DWORD lastAllocatedByte) {
  IsamIndexFile* f = IsamIndexCurrent();
  f->freeHead = freeHead;
  f->lastUsedByte = lastUsedByte;
  f->lastAllocatedByte = lastAllocatedByte;
  if (!(f->mode & kIsamIndexDeferHead)) IsamWriteIndexHead();
}

}  // namespace

void IsamBeginNodeChange() {
  IsamIndexFile* f = IsamIndexCurrent();
  NodeChange& change = TheChange();
  change.active = true;
  change.freeHead = f->freeHead;
  change.lastUsedByte = f->lastUsedByte;
  change.lastAllocatedByte = f->lastAllocatedByte;
  change.root = f->root;
  change.height = f->height;
  change.nodes.clear();
}

void IsamEndNodeChange(bool failed) {
  NodeChange& change = TheChange();
  change.active = false;
  if (failed) {
    SHORT code = IsamIndexResult();
    IsamIndexFile* f = IsamIndexCurrent();
    // Nodes past the old end are no longer part of the file's used nodes.
    if (!InMemory(f))
      for (CacheEntry& entry : TheCache().entries)
        if (entry.owner == OwnerOf(f->slot) && entry.image.link > change.lastUsedByte) Release(entry);
    for (auto it = change.nodes.rbegin(); it != change.nodes.rend(); ++it) {
      if (CacheEntry* cached = FindCached(it->first)) Release(*cached);
      g_deferred[f->slot].Erase(it->first);
      WriteIndex(it->first, &it->second, sizeof it->second);
    }
    if (f->freeHead != change.freeHead || f->lastUsedByte != change.lastUsedByte ||
        f->lastAllocatedByte != change.lastAllocatedByte)
      RewriteHead(change.freeHead, change.lastUsedByte, change.lastAllocatedByte);
    if (f->root != change.root || f->height != change.height) {
      f->root = change.root;
      f->height = change.height;
      IsamWriteKeyRecord();
    }
    IsamIndexFail(code);
  }
  change.nodes.clear();
}

void IsamNodeCacheInit() { TheCache().Clear(); }

void IsamGatherNodeWrites(SHORT slot) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f || InMemory(f) || Defers(f)) return;
  GatheredRun& run = g_runs[slot];
  run.gathering = true;
  run.failed = false;
  run.freeHead = f->freeHead;
  run.lastUsedByte = f->lastUsedByte;
  run.lastAllocatedByte = f->lastAllocatedByte;
  run.originals.clear();
  run.keyRecords.clear();
  run.keyRecordUnknown = false;
}

void IsamKeepGatheredKeyRecord() {
  IsamIndexFile* f = IsamIndexCurrent();
  GatheredRun& run = g_runs[f->slot];
  if (!run.gathering) return;
  for (const auto& kept : run.keyRecords)
    if (kept.first == f->selectedKey) return;
  if (f->knownKeyRecords[f->selectedKey]) run.keyRecords.emplace_back(f->selectedKey, f->keyRecords[f->selectedKey]);
  else run.keyRecordUnknown = true;
}

SHORT IsamSendNodeWrites(SHORT slot, bool putBack) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  GatheredRun& run = g_runs[slot];
  if (!run.gathering) return 0;
  bool failed = putBack || SendRun() || run.failed;
  run.gathering = false;
  run.failed = false;
  if (!failed) return 0;
  // Back as the gathering found it, in the reverse order of the writes.
  run.count = 0;
  for (CacheEntry& entry : TheCache().entries)
    if (entry.owner == OwnerOf(slot) && entry.image.link > run.lastUsedByte) Release(entry);
  bool restored = !run.keyRecordUnknown;
  for (auto it = run.originals.rbegin(); it != run.originals.rend(); ++it) {
    ReleaseCachedNode(it->first);
    restored = IsamWriteFile(f->handleSlot, it->first, &it->second, sizeof it->second) == 0 && restored;
  }
  if (f->freeHead != run.freeHead || f->lastUsedByte != run.lastUsedByte || f->lastAllocatedByte != run.lastAllocatedByte) {
    f->freeHead = run.freeHead;
    f->lastUsedByte = run.lastUsedByte;
    f->lastAllocatedByte = run.lastAllocatedByte;
    if (!(f->mode & kIsamIndexDeferHead)) restored = IsamWriteIndexHead() == 0 && restored;
  }
  const SHORT selected = f->selectedKey;
  for (const auto& [key, record] : run.keyRecords) {
    f->selectedKey = key;
    f->root = record.root;
    f->duplicates = record.duplicates;
    f->height = record.height;
    restored = IsamWriteKeyRecord() == 0 && restored;
  }
  run.originals.clear();
  run.keyRecords.clear();
  f->selectedKey = selected;
  f->pathAtCurrent = false;
  if (!f->knownKeyRecords[selected] || !restored) {
    f->knownKeyRecords.reset();
    f->root = 0;
    f->height = 0;
  } else {
    f->root = f->keyRecords[selected].root;
    f->duplicates = f->keyRecords[selected].duplicates;
    f->height = f->keyRecords[selected].height;
  }
  return IsamIndexFail(kIdxWriteFailed);
}

SHORT IsamSendGatheredNodes() { return SendRun(); }

namespace {

// The node at `offset` through the cache, and where the starts of its entries are kept.
const NodeImage* GetNode(int level, DWORD offset, NodeEntryStarts** starts) {
  if (!IsamIsNodeOffset(offset)) {
    IsamIndexFail(kIdxBadNodeOffset);
    return nullptr;
  }
  if (KeptNode* deferred = FindKept(offset)) {
    if (deferred->image.level != level) {
      IsamIndexFail(kIdxReadFailed);
      return nullptr;
    }
    *starts = &deferred->starts;
    return &deferred->image;
  }
  if (InMemory(IsamIndexCurrent())) {
    IsamIndexFail(kIdxReadFailed);
    return nullptr;
  }
  if (CacheEntry* hit = FindCached(offset)) {
    if (!UsableFor(*hit, level)) {
      IsamIndexFail(kIdxReadFailed);
      return nullptr;
    }
    int i = static_cast<int>(hit - TheCache().entries);
    Unlink(i);
    LinkNewest(i);
    *starts = &hit->starts;
    return &hit->image;
  }
  CacheEntry& entry = ChooseVictim();
  entry.starts.count = 0;
  if (ReadFromFile(level, offset, entry.image)) {
    Forget(entry);
    return nullptr;
  }
  Adopt(entry);
  *starts = &entry.starts;
  return &entry.image;
}

}  // namespace

const NodeImage* IsamGetNode(int level, DWORD offset) {
  NodeEntryStarts* starts;
  return GetNode(level, offset, &starts);
}

const NodeImage* IsamGetNodeEntries(int level, DWORD offset, const NodeEntryStarts** starts) {
  NodeEntryStarts* kept;
  const NodeImage* node = GetNode(level, offset, &kept);
  if (node) *starts = &StartsOf(*node, *kept);
  return node;
}

SHORT IsamReadNode(int level, DWORD offset, NodeImage& out) {
  if (!IsamIsNodeOffset(offset)) return IsamIndexFail(kIdxBadNodeOffset);
  if (NodeImage* deferred = FindDeferred(offset)) {
    if (deferred->level != level) return IsamIndexFail(kIdxReadFailed);
    out = *deferred;
    return 0;
  }
  if (InMemory(IsamIndexCurrent())) return IsamIndexFail(kIdxReadFailed);
  if (CacheEntry* hit = FindCached(offset)) {
    if (!UsableFor(*hit, level)) return IsamIndexFail(kIdxReadFailed);
    out = hit->image;
    return 0;
  }
  return ReadFromFile(level, offset, out);
}

namespace {

SHORT WriteNode(const NodeImage& node, const Insertion* inserted) {
  IsamIndexFile* f = IsamIndexCurrent();
  if (KeepOriginal(node.link)) return -1;
  if (InMemory(f)) {
    g_deferred[f->slot].Put(node, inserted);
    return 0;
  }
  CacheEntry* cached = FindCached(node.link);
  if (Defers(f)) {
    if (cached) Release(*cached);
    g_deferred[f->slot].Put(node, inserted);
    return 0;
  }
  if (WriteNodeBytes(node)) {
    // The cache must not hold what the file does not.
    if (cached) Release(*cached);
    return IsamIndexFail(kIdxWriteFailed);
  }
  if (cached) {
    int i = static_cast<int>(cached - TheCache().entries);
    Unlink(i);
    cached->image = node;
    CarryStarts(cached->starts, inserted);
    cached->duplicates = f->duplicates != 0;
    LinkNewest(i);
  }
  return 0;
}

}  // namespace

SHORT IsamWriteNode(const NodeImage& node) { return WriteNode(node, nullptr); }

SHORT IsamWriteNodeInserted(const NodeImage& node, int at, int length) {
  Insertion inserted{at, length};
  return WriteNode(node, &inserted);
}

bool IsamInsertIntoKeptNode(int level, DWORD offset, int at, const BYTE* entry, int length) {
  KeptNode* kept = FindKept(offset);
  if (!kept || kept->image.level != level || at > kept->image.used || kept->image.used + length > kNodeEntryBytes)
    return false;
  NodeImage& node = kept->image;
  std::memmove(node.entries + at + length, node.entries + at, node.used - at);
  std::memcpy(node.entries + at, entry, length);
  node.used = static_cast<WORD>(node.used + length);
  Insertion inserted{at, length};
  CarryStarts(kept->starts, &inserted);
  return true;
}

SHORT IsamWriteDeferredNodes() {
  IsamIndexFile* f = IsamIndexCurrent();
  // Runs of adjacent nodes go out in one write each, as long as a write can be.
  constexpr DWORD kRunNodes = 0xFFFF / kNodeBytes;
  std::vector<DiskNode> run(kRunNodes);
  DWORD count = 0, start = 0;
  auto flush = [&] {
    bool written = count == 0 || WriteIndex(start, run.data(), static_cast<WORD>(count * kNodeBytes)) == 0;
    count = 0;
    return written;
  };
  bool written = g_deferred[f->slot].ForEach([&](const NodeImage& node) {
    if (count > 0 && (node.link != start + count * kNodeBytes || count == kRunNodes) && !flush()) return false;
    if (count == 0) start = node.link;
    NodeToDisk(node, run[count++]);
    return true;
  });
  if (!written || !flush()) return IsamIndexFail(kIdxWriteFailed);
  // A mark inside a node that was used after it is written over by the node (kept here, or
  // put on the free list in the file).
  DWORD mark = g_deferred[f->slot].endMark;
  if (mark > f->lastUsedByte && WriteIndex(mark, kEndMark, sizeof kEndMark))
    return IsamIndexFail(kIdxWriteFailed);
  g_deferred[f->slot].Clear();
  return 0;
}

SHORT IsamAllocNode(DWORD* offset) {
  IsamIndexFile* f = IsamIndexCurrent();
  const DWORD oldFree = f->freeHead, oldUsed = f->lastUsedByte, oldAllocated = f->lastAllocatedByte;
  if (f->freeHead) {
    DiskNode disk;
    if (ReadIndex(f->freeHead, &disk, sizeof disk)) return IsamIndexFail(kIdxReadFailed);
    DWORD next = disk.header.link;
    if (disk.header.level != kFreeNodeLevel || (next != 0 && !IsamIsNodeOffset(next)) ||
        next > f->lastUsedByte)
      return IsamIndexFail(kIdxFreeListDamaged);
    *offset = f->freeHead;
    f->freeHead = next;
  } else {
    if (f->lastUsedByte > kLargestOffset - kNodeBytes) return IsamIndexFail(kIdxTooLarge);
    *offset = f->lastUsedByte + 1;
    f->lastUsedByte += kNodeBytes;
    if (f->lastUsedByte > f->lastAllocatedByte) {
      if (f->growthStep <= kNodeBytes) {
        f->lastAllocatedByte = f->lastUsedByte;
      } else {
        DWORD grown = f->lastAllocatedByte < f->growthStep - 1 ? f->growthStep - 1
                                                                : f->lastAllocatedByte + f->growthStep;
        if (grown > kLargestOffset || grown < f->lastAllocatedByte) {
          f->lastUsedByte = oldUsed;
          return IsamIndexFail(kIdxTooLarge);
        }
        f->lastAllocatedByte = std::max(grown, f->lastUsedByte);
        // Marking the new end grows the file by two nodes at once. A file that defers its
        // nodes marks only the last end, at the close: every earlier mark lies in a node
        // written after it.
        if (Defers(f)) g_deferred[f->slot].endMark = f->lastAllocatedByte - 1;
        else if (WriteIndex(f->lastAllocatedByte - 1, kEndMark, sizeof kEndMark)) {
          f->lastUsedByte = oldUsed;
          f->lastAllocatedByte = oldAllocated;
          return IsamIndexFail(kIdxExtendFailed);
        }
      }
    }
  }
  if (!(f->mode & kIsamIndexDeferHead) && IsamWriteIndexHead()) {
    // The failed write may have reached the file in part or whole.
    RewriteHead(oldFree, oldUsed, oldAllocated);
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}


SHORT IsamFreeNode(const NodeImage& node) {
  IsamIndexFile* f = IsamIndexCurrent();
  if (InMemory(f)) return IsamIndexFail(kIdxFreeWriteFailed);
  if (KeepOriginal(node.link)) return -1;
  if (CacheEntry* cached = FindCached(node.link)) Release(*cached);
  g_deferred[f->slot].Erase(node.link);
  NodeImage freed = node;
  freed.link = f->freeHead;
  freed.used = 0;
  freed.level = kFreeNodeLevel;
  DiskNode disk;
  NodeToDisk(freed, disk);
  if (WriteIndex(node.link, &disk, sizeof disk)) return IsamIndexFail(kIdxFreeWriteFailed);
  const DWORD oldFree = f->freeHead;
  f->freeHead = node.link;
  if (!(f->mode & kIsamIndexDeferHead) && IsamWriteIndexHead()) {
    // The node is left out of the free list, unused, rather than listed by half a head.
    RewriteHead(oldFree, f->lastUsedByte, f->lastAllocatedByte);
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}

namespace {

void ReleaseAll(int owner) {
  while (TheCache().firstOfOwner[owner] >= 0) Release(TheCache().entries[TheCache().firstOfOwner[owner]]);
}

void GiveBack(SHORT owner) {
  ReleaseAll(owner);
  TheCache().freeOwners.push_back(owner);
}

}  // namespace

void IsamRetainCachedNodes(SHORT slot) {
  IsamIndexFile* f = IsamIndexLookup(slot);
  IsamIndexClear();
  IsamFileState state;
  Cache& c = TheCache();
  if (!f || Defers(f) || c.ownerOfSlot[slot] < 0 || c.firstOfOwner[c.ownerOfSlot[slot]] < 0 ||
      !IsamUnchangedFileState(f->handleSlot, &state))
    return;
  int chosen = 0;
  for (int i = 0; i < kRetainedFiles; ++i) {
    const RetainedFile& file = c.retained[i];
    if (file.used && file.state.SameFile(state)) {
      chosen = i;
      break;
    }
    if (!file.used || (c.retained[chosen].used && file.age < c.retained[chosen].age)) chosen = i;
  }
  if (c.retained[chosen].used) GiveBack(c.retained[chosen].owner);
  c.retained[chosen] = {true, ++c.retainedSoFar, state, c.ownerOfSlot[slot]};
  c.ownerOfSlot[slot] = -1;
}

void IsamAdoptRetainedNodes(SHORT slot) {
  IsamIndexFile* f = IsamIndexLookup(slot);
  IsamIndexClear();
  IsamFileState state;
  if (!f || Defers(f) || !IsamUnchangedFileState(f->handleSlot, &state)) return;
  Cache& c = TheCache();
  for (RetainedFile& file : c.retained) {
    if (!file.used || !file.state.SameFile(state)) continue;
    file.used = false;
    if (!(file.state == state)) {
      GiveBack(file.owner);
      continue;
    }
    if (c.ownerOfSlot[slot] >= 0) GiveBack(c.ownerOfSlot[slot]);
    c.ownerOfSlot[slot] = file.owner;
  }
}

void IsamDropCachedNodes(SHORT slot) {
  Cache& c = TheCache();
  if (slot < 0) {
    for (CacheEntry& entry : c.entries) Release(entry);
    for (RetainedFile& file : c.retained) {
      if (file.used) GiveBack(file.owner);
      file.used = false;
    }
    return;
  }
  if (slot >= kAllIndexFileSlots) return;
  if (slot < kIndexFileSlots && c.ownerOfSlot[slot] >= 0) ReleaseAll(c.ownerOfSlot[slot]);
  g_deferred[slot].Clear();
}

int IsamCachedNodeCount(SHORT slot) {
  SHORT owner = slot >= 0 && slot < kIndexFileSlots ? TheCache().ownerOfSlot[slot] : -1;
  int count = 0;
  for (const CacheEntry& entry : TheCache().entries) count += owner >= 0 && entry.owner == owner;
  return count;
}

bool IsamIsNodeCached(SHORT slot, DWORD offset) {
  SHORT owner = slot >= 0 && slot < kIndexFileSlots ? TheCache().ownerOfSlot[slot] : -1;
  for (const CacheEntry& entry : TheCache().entries)
    if (owner >= 0 && entry.owner == owner && entry.image.link == offset) return true;
  return false;
}

SHORT IsamMoveTree(SHORT from) {
  IsamIndexFile* to = IsamIndexCurrent();
  IsamIndexFile* part = IsamIndexLookup(from);
  IsamIndexLookup(to->slot);
  if (!part || !InMemory(part) || !Defers(to) || InMemory(to)) return IsamIndexFail(kIdxWriteFailed);
  if (to->root) return IsamIndexFail(kIdxTreeExists);
  if (!part->root) return IsamIndexFail(kIdxNoTree);
  DeferredNodes& source = g_deferred[from];
  // An in-memory file only grows, so its nodes lie in the order it allocated them. Every node
  // is allocated here first, in that order, as if this file had made it; then the links of the
  // inner nodes can follow.
  const size_t count = (part->lastUsedByte + 1 - kIndexHeadBytes) / kNodeBytes;
  std::vector<DWORD> moved(count);
  for (size_t n = 0; n < count; ++n)
    if (IsamAllocNode(&moved[n])) return -1;
  auto follow = [&](DWORD offset) {
    size_t n = DeferredNodes::Number(offset);
    return n < count ? moved[n] : offset;
  };
  for (size_t n = 0; n < count; ++n) {
    std::unique_ptr<KeptNode> node = source.Take(n);
    if (!node) continue;
    NodeImage& image = node->image;
    image.link = moved[n];
    if (image.level > 0)
      for (int at = 0; at < image.used; at += EntryLength(image.entries + at))
        SetEntryValue(image.entries + at, follow(EntryValue(image.entries + at)));
    g_deferred[to->slot].Keep(std::move(node));
  }
  source.Clear();
  to->root = follow(part->root);
  to->height = part->height;
  to->duplicates = part->duplicates;
  to->pathAtCurrent = false;
  to->currentKey = -1;
  if (IsamWriteKeyRecord()) return IsamIndexFail(kIdxHeadWriteFailed);
  return 0;
}

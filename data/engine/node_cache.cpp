#include "data/engine/node_cache.h"

#include <algorithm>
#include <cstring>

#include "data/engine/index_entry.h"
#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"

namespace {

struct CacheEntry {
  SHORT owner = -1;         // index file slot; -1 = free
  bool duplicates = false;  // the kind of tree the entries were checked for
  NodeImage image;
};

CacheEntry g_cache[kNodeCacheEntries];

bool NodeIsSound(const NodeImage& node, int level, DWORD offset, bool duplicates) {
  return node.link == offset && node.level == level && node.used >= kSentinelBytes &&
         node.used <= kNodeEntryBytes && EntriesAreSound(node.entries, node.used, duplicates);
}

// Reads and checks a node from the current file.
SHORT ReadFromFile(int level, DWORD offset, NodeImage& out) {
  IsamIndexFile* f = IsamIndexCurrent();
  DiskNode disk;
  if (IsamReadFile(f->handleSlot, offset, &disk, sizeof disk)) return IsamIndexFail(kIdxReadFailed);
  NodeFromDisk(disk, out);
  if (!NodeIsSound(out, level, offset, f->duplicates)) return IsamIndexFail(kIdxReadFailed);
  return 0;
}

CacheEntry* FindCached(DWORD offset) {
  SHORT owner = IsamIndexCurrent()->slot;
  for (CacheEntry& entry : g_cache)
    if (entry.owner == owner && entry.image.link == offset) return &entry;
  return nullptr;
}

// A free entry, else the one holding the lowest level (leaves go first, upper levels stay).
CacheEntry& ChooseVictim() {
  CacheEntry* victim = nullptr;
  for (CacheEntry& entry : g_cache) {
    if (entry.owner < 0) return entry;
    if (!victim || entry.image.level < victim->image.level) victim = &entry;
  }
  return *victim;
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

}  // namespace

void IsamNodeCacheInit() {
  for (CacheEntry& entry : g_cache) entry.owner = -1;
}

const NodeImage* IsamGetNode(int level, DWORD offset) {
  if (!IsamIsNodeOffset(offset)) {
    IsamIndexFail(kIdxBadNodeOffset);
    return nullptr;
  }
  if (CacheEntry* hit = FindCached(offset)) {
    if (UsableFor(*hit, level)) return &hit->image;
    IsamIndexFail(kIdxReadFailed);
    return nullptr;
  }
  CacheEntry& entry = ChooseVictim();
  entry.owner = -1;
  if (ReadFromFile(level, offset, entry.image)) return nullptr;
  entry.owner = IsamIndexCurrent()->slot;
  entry.duplicates = IsamIndexCurrent()->duplicates != 0;
  return &entry.image;
}

SHORT IsamReadNode(int level, DWORD offset, NodeImage& out) {
  if (!IsamIsNodeOffset(offset)) return IsamIndexFail(kIdxBadNodeOffset);
  if (CacheEntry* hit = FindCached(offset)) {
    if (!UsableFor(*hit, level)) return IsamIndexFail(kIdxReadFailed);
    out = hit->image;
    return 0;
  }
  return ReadFromFile(level, offset, out);
}

SHORT IsamWriteNode(const NodeImage& node) {
  IsamIndexFile* f = IsamIndexCurrent();
  CacheEntry* cached = FindCached(node.link);
  DiskNode disk;
  NodeToDisk(node, disk);
  if (IsamWriteFile(f->handleSlot, node.link, &disk, sizeof disk)) {
    // The cache must not hold what the file does not.
    if (cached) cached->owner = -1;
    return IsamIndexFail(kIdxWriteFailed);
  }
  if (cached) {
    cached->image = node;
    cached->duplicates = f->duplicates != 0;
  }
  return 0;
}

SHORT IsamAllocNode(DWORD* offset) {
  IsamIndexFile* f = IsamIndexCurrent();
  const DWORD oldFree = f->freeHead, oldUsed = f->lastUsedByte, oldAllocated = f->lastAllocatedByte;
  if (f->freeHead) {
    DiskNode disk;
    if (IsamReadFile(f->handleSlot, f->freeHead, &disk, sizeof disk)) return IsamIndexFail(kIdxReadFailed);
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
        // Marking the new end grows the file by two nodes at once.
        static const BYTE kEndMark[2] = {0xFE, 0xFE};
        if (IsamWriteFile(f->handleSlot, f->lastAllocatedByte - 1, kEndMark, sizeof kEndMark)) {
          f->lastUsedByte = oldUsed;
          f->lastAllocatedByte = oldAllocated;
          return IsamIndexFail(kIdxExtendFailed);
        }
      }
    }
  }
  if (!(f->mode & kIsamIndexDeferHead) && IsamWriteIndexHead()) {
    f->freeHead = oldFree;
    f->lastUsedByte = oldUsed;
    f->lastAllocatedByte = oldAllocated;
    return IsamIndexFail(kIdxHeadWriteFailed);
  }
  return 0;
}

SHORT IsamFreeNode(const NodeImage& node) {
  IsamIndexFile* f = IsamIndexCurrent();
  if (CacheEntry* cached = FindCached(node.link)) cached->owner = -1;
  NodeImage freed = node;
  freed.link = f->freeHead;
  freed.used = 0;
  freed.level = kFreeNodeLevel;
  DiskNode disk;
  NodeToDisk(freed, disk);
  if (IsamWriteFile(f->handleSlot, node.link, &disk, sizeof disk)) return IsamIndexFail(kIdxFreeWriteFailed);
  f->freeHead = node.link;
  if (!(f->mode & kIsamIndexDeferHead) && IsamWriteIndexHead()) return IsamIndexFail(kIdxHeadWriteFailed);
  return 0;
}

void IsamDropCachedNodes(SHORT slot) {
  for (CacheEntry& entry : g_cache)
    if (slot < 0 || entry.owner == slot) entry.owner = -1;
}

int IsamCachedNodeCount(SHORT slot) {
  int count = 0;
  for (const CacheEntry& entry : g_cache) count += entry.owner == slot;
  return count;
}

bool IsamIsNodeCached(SHORT slot, DWORD offset) {
  for (const CacheEntry& entry : g_cache)
    if (entry.owner == slot && entry.image.link == offset) return true;
  return false;
}

#include "data/engine/index_file.h"

#include <cstring>
#include <memory>
#include <new>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/node_cache.h"

namespace {

// Per thread, so that in-memory files can have their trees built on threads of their own. The
// default model keeps the library loadable by name (dlopen) after the program has started.
thread_local SHORT g_indexError = 0;
thread_local IsamIndexFile* g_current = nullptr;
bool g_started = false;
std::unique_ptr<IsamIndexFile> g_files[kAllIndexFileSlots];

bool InMemory(const IsamIndexFile& f) { return (f.mode & kIsamIndexInMemory) != 0; }

// Largest growth step that a head may carry; the format writes 4,096.
constexpr DWORD kLargestGrowthStep = 1u << 24;

bool HeadIsSound(const IsamIndexFile& f) {
  if (f.growthStep == 0 || f.growthStep > kLargestGrowthStep) return false;
  if (f.lastUsedByte < kIndexHeadBytes - 1 || f.lastUsedByte > kLargestOffset) return false;
  if ((f.lastUsedByte + 1) % kNodeBytes != 0) return false;
  if (f.lastAllocatedByte < f.lastUsedByte || f.lastAllocatedByte > kLargestOffset) return false;
  return f.freeHead == 0 ||
         (IsamIsNodeOffset(f.freeHead) && f.freeHead <= f.lastUsedByte - (kNodeBytes - 1));
}

// Reads the head; -124 when the read fails, -103 when it is not a sound index head.
SHORT ReadHead(IsamIndexFile& f) {
  IndexHead head;
  if (IsamReadFile(f.handleSlot, kIndexHeadOffset, &head, sizeof head)) return kIdxReadFailed;
  f.magic = head.magic;
  f.growthStep = head.growthStep;
  f.freeHead = head.freeHead;
  f.lastUsedByte = head.lastUsedByte;
  f.lastAllocatedByte = head.lastAllocatedByte;
  if (f.magic != kIndexMagic || !HeadIsSound(f)) return kIdxNotIndexFile;
  return 0;
}

// Reads the selected key record, or takes it from the records kept while nobody else wrote
// the file; -124 when the read fails or the record cannot be sound.
SHORT ReadKeyRecord(IsamIndexFile& f) {
  if (!InMemory(f) && !IsamFileUnchanged(f.handleSlot)) {
    f.knownKeyRecords.reset();
    // What the cache holds of the file must be no older than the moment noted, so that a node
    // kept at the close is known current whenever nobody wrote the file since.
    if (!(f.mode & kIsamIndexDeferNodes)) IsamDropCachedNodes(f.slot);
    IsamNoteFileSeen(f.handleSlot);
  }
  KeyRecord record;
  if (f.knownKeyRecords[f.selectedKey]) {
    record = f.keyRecords[f.selectedKey];
  } else if (IsamReadFile(f.handleSlot, KeyRecordOffset(f.selectedKey), &record, sizeof record)) {
    IsamForgetFileSeen(f.handleSlot);
    return kIdxReadFailed;
  }
  DWORD root = record.root;
  WORD duplicates = record.duplicates;
  WORD height = record.height;
  if (root != 0 && (!IsamIsNodeOffset(root) || height < 1 || height > kMaxTreeLevels ||
                    duplicates > 1))
    return kIdxReadFailed;
  f.keyRecords[f.selectedKey] = record;
  f.knownKeyRecords.set(f.selectedKey);
  f.root = root;
  f.duplicates = root ? duplicates : 0;
  f.height = root ? height : 0;
  return 0;
}

void FreeSlot(SHORT slot) {
  if (g_current == g_files[slot].get()) g_current = nullptr;
  g_files[slot].reset();
}

}  // namespace

SHORT IsamIndexFail(SHORT code) {
  g_indexError = code;
  return -1;
}

SHORT IsamIndexClear() { return g_indexError = 0; }

SHORT IsamIndexResult() { return g_indexError; }

IsamIndexFile* IsamIndexCurrent() { return g_current; }

IsamIndexFile* IsamIndexLookup(SHORT slot) {
  if (slot < 0 || slot >= kAllIndexFileSlots || !g_files[slot]) {
    IsamIndexFail(kIdxBadSlot);
    return nullptr;
  }
  return g_current = g_files[slot].get();
}

bool IsamIsNodeOffset(DWORD offset) {
  return offset % kNodeBytes == 0 && offset >= kIndexHeadBytes &&
         offset <= kLargestOffset - (kNodeBytes - 1);
}

SHORT IsamIndexInit() {
  IsamIndexClear();
  if (g_started) return 0;
  if (IsamHandleInit()) return IsamIndexFail(IsamResult());
  for (auto& f : g_files) f.reset();
  IsamNodeCacheInit();
  g_started = true;
  return 0;
}

SHORT IsamIndexCreate(const char* name) {
  IsamIndexClear();
  if (IsamCreateFile(name)) return IsamIndexFail(IsamResult() == kIoFileExists ? kIdxExists : kIdxCreateFailed);
  SHORT handleSlot;
  if (IsamOpenFile(name, kIsamWrite | kIsamExclusive, &handleSlot)) return IsamIndexFail(kIdxCreateFailed);
  IndexFileHead file;
  std::memset(&file, 0, sizeof file);
  file.head.magic = kIndexMagic;
  file.head.growthStep = kIndexGrowthStep;
  file.head.freeHead = 0;
  file.head.lastUsedByte = kIndexHeadBytes - 1;
  file.head.lastAllocatedByte = kIndexHeadBytes - 1;
  if (IsamWriteFile(handleSlot, 0, &file, sizeof file)) {
    IsamCloseHandle(handleSlot);
    IsamDeleteFile(name);
    return IsamIndexFail(kIdxCreateFailed);
  }
  IsamCloseHandle(handleSlot);
  return 0;
}

SHORT IsamIndexErase(const char* name) {
  IsamIndexClear();
  SHORT handleSlot;
  if (IsamOpenFile(name, kIsamExclusive, &handleSlot)) return IsamIndexFail(IsamResult());
  IsamCloseHandle(handleSlot);
  if (IsamDeleteFile(name)) return IsamIndexFail(IsamResult());
  return 0;
}

SHORT IsamIndexOpen(const char* name, WORD mode, SHORT* slot) {
  IsamIndexClear();
  *slot = -1;
  int free = 0;
  while (free < kIndexFileSlots && g_files[free]) ++free;
  if (free == kIndexFileSlots) return IsamIndexFail(kIdxTableFull);
  auto f = std::unique_ptr<IsamIndexFile>(new (std::nothrow) IsamIndexFile{});
  if (!f) return IsamIndexFail(kIdxNoMemory);
  SHORT handleSlot;
  if (IsamOpenFile(name, mode, &handleSlot)) {
    SHORT io = IsamResult();
    if (io == kIoFileNotFound || io == kIoPathNotFound) return IsamIndexFail(kIdxMissing);
    if (io == kIoAccessRefused) return IsamIndexFail(kIdxAccessRefused);
    if (io == kIoTooManyOpen) return IsamIndexFail(kIoTooManyOpen);
    return IsamIndexFail(kIdxOpenFailed);
  }
  f->mode = mode;
  f->handleSlot = handleSlot;
  f->slot = static_cast<SHORT>(free);
  f->selectedKey = 0;
  f->currentKey = -1;
  g_files[free] = std::move(f);
  IsamIndexFile& opened = *g_files[free];
  g_current = &opened;
  SHORT failure = ReadHead(opened);
  if (failure == kIdxReadFailed) failure = kIdxHeadReadFailed;
  DWORD size = 0;
  // A file shorter than its head says has lost nodes.
  if (!failure && (IsamFileSize(handleSlot, &size) || size < opened.lastUsedByte + 1))
    failure = kIdxNotIndexFile;
  if (!failure && ReadKeyRecord(opened)) failure = kIdxHeadReadFailed;
  if (failure) {
    IsamDropCachedNodes(static_cast<SHORT>(free));
    IsamCloseHandle(handleSlot);
    FreeSlot(static_cast<SHORT>(free));
    return IsamIndexFail(failure);
  }
  IsamAdoptRetainedNodes(static_cast<SHORT>(free));
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT IsamIndexOpenInMemory(SHORT* slot) {
  IsamIndexClear();
  *slot = -1;
  int free = kIndexFileSlots;
  while (free < kAllIndexFileSlots && g_files[free]) ++free;
  if (free == kAllIndexFileSlots) return IsamIndexFail(kIdxTableFull);
  auto f = std::unique_ptr<IsamIndexFile>(new (std::nothrow) IsamIndexFile{});
  if (!f) return IsamIndexFail(kIdxNoMemory);
  f->mode = kIsamWrite | kIsamExclusive | kIsamIndexDeferNodes | kIsamIndexDeferHead | kIsamIndexInMemory;
  f->handleSlot = -1;
  f->slot = static_cast<SHORT>(free);
  f->selectedKey = 0;
  f->currentKey = -1;
  f->magic = kIndexMagic;
  f->growthStep = kIndexGrowthStep;
  f->freeHead = 0;
  f->lastUsedByte = kIndexHeadBytes - 1;
  f->lastAllocatedByte = kIndexHeadBytes - 1;
  // As in a new file: no tree yet.
  f->knownKeyRecords.set();
  g_files[free] = std::move(f);
  g_current = g_files[free].get();
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT IsamIndexClose(SHORT slot) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  // Nodes still gathered go first; a failed run of them leaves nothing kept for a later open.
  SHORT failure = IsamSendNodeWrites(slot) ? IsamIndexResult() : 0;
  if (InMemory(*f)) {
    IsamDropCachedNodes(slot);
    FreeSlot(slot);
    return 0;
  }
  if (!failure && (f->mode & kIsamIndexDeferNodes) && IsamWriteDeferredNodes()) failure = IsamIndexResult();
  else if (!failure && (f->mode & kIsamIndexDeferHead) && IsamWriteIndexHead()) failure = kIdxHeadWriteFailed;
  if (!failure) IsamRetainCachedNodes(slot);
  IsamDropCachedNodes(slot);
  IsamCloseHandle(f->handleSlot);
  FreeSlot(slot);
  return failure ? IsamIndexFail(failure) : 0;
}

SHORT IsamIndexHandleSlot(SHORT slot) {
  if (slot < 0 || slot >= kAllIndexFileSlots || !g_files[slot] || InMemory(*g_files[slot])) return -1;
  return g_files[slot]->handleSlot;
}

SHORT IsamSetFileOption(SHORT slot, SHORT key, int forget) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  if (key < 0 || key >= kKeyNumbers) return IsamIndexFail(kIdxBadKeyNumber);
  if (key == f->selectedKey) return 0;
  f->selectedKey = key;
  if (forget) f->currentKey = -1;
  if (ReadKeyRecord(*f)) {
    f->root = 0;
    f->height = 0;
    return IsamIndexFail(kIdxHeadReadFailed);
  }
  return 0;
}

void IsamIndexDoubtAll() {
  for (const auto& f : g_files)
    if (f) IsamForgetFileSeen(f->handleSlot);
}

SHORT IsamIndexRefresh(SHORT slot, int drop) {
  IsamIndexClear();
  IsamIndexFile* f = IsamIndexLookup(slot);
  if (!f) return -1;
  if (f->mode & kIsamExclusive) return 0;
  // Another process may have changed the nodes on the way to the current entry.
  f->pathAtCurrent = false;
  if (ReadHead(*f) || ReadKeyRecord(*f)) return IsamIndexFail(kIdxHeadReadFailed);
  if (drop) IsamDropCachedNodes(-1);
  return 0;
}

SHORT IsamWriteIndexHead() {
  IsamIndexFile* f = g_current;
  if (InMemory(*f)) return 0;
  IndexHead head;
  head.magic = f->magic;
  head.growthStep = f->growthStep;
  head.freeHead = f->freeHead;
  head.lastUsedByte = f->lastUsedByte;
  head.lastAllocatedByte = f->lastAllocatedByte;
  if (IsamSendGatheredNodes() || IsamWriteFile(f->handleSlot, kIndexHeadOffset, &head, sizeof head))
    return IsamIndexFail(kIdxWriteFailed);
  return 0;
}

SHORT IsamWriteKeyRecord() {
  IsamIndexFile* f = g_current;
  IsamKeepGatheredKeyRecord();
  KeyRecord record;
  record.root = f->root;
  record.duplicates = f->duplicates;
  record.height = f->height;
  if (!InMemory(*f) && (IsamSendGatheredNodes() ||
                        IsamWriteFile(f->handleSlot, KeyRecordOffset(f->selectedKey), &record, sizeof record))) {
    f->knownKeyRecords.reset(f->selectedKey);
    return IsamIndexFail(kIdxWriteFailed);
  }
  f->keyRecords[f->selectedKey] = record;
  f->knownKeyRecords.set(f->selectedKey);
  return 0;
}

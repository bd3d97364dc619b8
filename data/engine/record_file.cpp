#include "data/engine/record_file.h"

#include <cstring>
#include <string>
#include <memory>
#include <new>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/record_file_format.h"
#include "data/engine/windowed_reader.h"

namespace {

struct Head {
  WORD variableLength;
  DWORD recordLength, growthStep, freeHead, lastUsedByte, lastAllocatedByte;
  DWORD blocksAppended, liveRecords, changeCounter, longestRecord;
};

struct RecFile {
  WORD mode = 0;
  SHORT handle = -1;
  SHORT space = -1;  // index slot of the free-space file; -1 for fixed-length records
  DWORD lastSeenCounter = 0;
  DWORD current = 0, next = 0;
  Head head{};
  bool hasLocks = false;  // mode 1 only
  LONG locks[kRecordLockSlots] = {};
  // A walk or a run of reads near each other reads the file a window at a time.
  WindowedReader window;
  // The block this slot allocated last and the header it wrote there, until the slot writes
  // the file again: the write of the record that follows need not read it back.
  DWORD allocatedAt = 0;
  BlockHeader allocatedBlock{};
};


SHORT g_error = 0;
bool g_started = false;
std::unique_ptr<RecFile> g_files[kRecordFileSlots];

SHORT Fail(SHORT code) {
  g_error = code;
  return -1;
}

RecFile* Lookup(SHORT slot) {
  g_error = 0;
  if (slot < 0 || slot >= kRecordFileSlots || !g_files[slot]) {
    Fail(kRecFileBadSlot);
    return nullptr;
  }
  return g_files[slot].get();
}

bool Shared(const RecFile& f) { return !(f.mode & kIsamExclusive); }

// Reads the file through the window; a shared file's window holds only while nobody writes it.
SHORT ReadRecordFile(RecFile& f, DWORD offset, void* buffer, WORD count) {
  return f.window.Read(f.handle, f.head.lastUsedByte + 1, offset, buffer, count, Shared(f));
}

// Every write of the file goes through here, so that the window never holds what it replaced.
SHORT WriteRecordFile(RecFile& f, DWORD offset, const void* buffer, WORD count) {
  f.window.Forget();
  f.allocatedAt = 0;
  return IsamWriteFile(f.handle, offset, buffer, count);
}

Head FromDisk(const RecordFileHead& d) {
  return {d.variableLength, d.recordLength, d.growthStep, d.freeHead, d.lastUsedByte,
          d.lastAllocatedByte, d.blocksAppended, d.liveRecords, d.changeCounter, d.longestRecord};
}

RecordFileHead ToDisk(const Head& h) {
  RecordFileHead d;
  d.signature = kRecordFileSignature;
  d.variableLength = h.variableLength;
  d.recordLength = h.recordLength;
  d.growthStep = h.growthStep;
  d.freeHead = h.freeHead;
  d.lastUsedByte = h.lastUsedByte;
  d.lastAllocatedByte = h.lastAllocatedByte;
  d.blocksAppended = h.blocksAppended;
  d.liveRecords = h.liveRecords;
  d.changeCounter = h.changeCounter;
  d.longestRecord = h.longestRecord;
  return d;
}

bool HeadIsSound(const Head& h) {
  return h.variableLength <= 1 && h.recordLength >= 1 && h.recordLength <= kLongestRecord &&
         h.growthStep >= 1 && h.lastUsedByte >= kRecordFileHeadBytes - 1 &&
         h.lastUsedByte <= kLargestRecordOffset && h.lastAllocatedByte >= h.lastUsedByte &&
         h.lastAllocatedByte <= kLargestRecordOffset && h.longestRecord <= kLongestRecord &&
         (h.freeHead == 0 || (h.freeHead >= kFirstRecordPosition && h.freeHead <= h.lastUsedByte));
}

// Reads the head into `head`: -223 when it cannot be read, -203 when it is not a record head.
SHORT ReadHead(RecFile& f, Head& head) {
  RecordFileHead disk;
  if (IsamReadFile(f.handle, kRecordHeadOffset, &disk, sizeof disk)) return kRecHeadReadFailed;
  head = FromDisk(disk);
  if (disk.signature != kRecordFileSignature || !HeadIsSound(head)) return kRecBadSignature;
  return 0;
}

SHORT WriteHead(RecFile& f) {
  RecordFileHead disk = ToDisk(f.head);
  if (WriteRecordFile(f, kRecordHeadOffset, &disk, sizeof disk)) return Fail(kRecHeadWriteFailed);
  return 0;
}

// A record's first byte must lie inside the used part of the file.
bool ValidPosition(const RecFile& f, DWORD position) {
  return position >= kFirstRecordPosition && position <= f.head.lastUsedByte;
}

// Reads and checks a block header: a tag the format knows, a block that ends inside the used
// part of the file, a data length within its capacity.
SHORT ReadBlock(RecFile& f, DWORD position, BlockHeader& block) {
  if (!ValidPosition(f, position)) return Fail(kRecBadPosition);
  // The first two bytes are left out: another process may hold a record lock on them.
  if (ReadRecordFile(f, position - kBlockHeaderBytes + kBlockTagOffset, &block.tag,
                     kBlockHeaderBytes - kBlockTagOffset))
    return Fail(kRecBlockReadFailed);
  WORD tag = block.tag;
  DWORD capacity = block.capacity;
  if ((tag != kLiveBlockTag && tag != kFreeBlockTag) || capacity < 1 ||
      capacity > f.head.lastUsedByte - position + 1 || DWORD(block.length) > capacity ||
      (!f.head.variableLength && capacity != f.head.recordLength))
    return Fail(kRecBadTag);
  return 0;
}

SHORT WriteBlock(RecFile& f, DWORD position, const BlockHeader& block) {
  if (WriteRecordFile(f, position - kBlockHeaderBytes + kBlockTagOffset, &block.tag,
                      kBlockHeaderBytes - kBlockTagOffset))
    return Fail(kRecBlockWriteFailed);
  return 0;
}

BigEndian32 CapacityKey(DWORD capacity) {
  BigEndian32 key;
  key = capacity;
  return key;
}

// Adds (`add`) or removes the free-space entry of the block at `position`. A change whose
// write failed may still have reached the file, leaving a live block listed as free or a free
// block lost: it is undone, which the index refuses harmlessly when it did not.
SHORT ChangeFreeEntry(RecFile& f, bool add, DWORD capacity, DWORD position) {
  BigEndian32 key = CapacityKey(capacity);
  LONG at = static_cast<LONG>(position);
  if ((add ? IsamIndexInsert(f.space, key.bytes, 4, at) : IsamIndexDelete(f.space, key.bytes, 4, at)) == 0) return 0;
  SHORT code = IsamIndexResult();
  if (!IsamIndexRefused(code)) {
    if (add) IsamIndexDelete(f.space, key.bytes, 4, at);
    else IsamIndexInsert(f.space, key.bytes, 4, at);
  }
  return Fail(code);
}

// Takes `bytes` more at the end of the used part; the file grows in steps of 4,096 bytes.
SHORT Append(RecFile& f, DWORD bytes, DWORD* blockStart) {
  Head& h = f.head;
  if (bytes > kLargestRecordOffset - h.lastUsedByte) return Fail(kRecTooLarge);
  DWORD used = h.lastUsedByte + bytes;
  DWORD allocated = h.lastAllocatedByte;
  if (used > allocated) {
    if (bytes >= h.growthStep) {
      allocated = used;
    } else {
      allocated = allocated < kRecordGrowthStep - 1 ? kRecordGrowthStep - 1 : allocated + kRecordGrowthStep;
      if (allocated > kLargestRecordOffset) return Fail(kRecTooLarge);
      if (used > allocated) {
        allocated = used;
      } else {
        static const BYTE kEndMark[2] = {0xFE, 0xFE};
        if (WriteRecordFile(f, allocated - 1, kEndMark, sizeof kEndMark)) return Fail(kRecExtendFailed);
      }
    }
  }
  *blockStart = h.lastUsedByte + 1;
  h.lastUsedByte = used;
  h.lastAllocatedByte = allocated;
  return 0;
}

// A free block of at least `length` bytes taken off the chain or out of the free-space index;
// `position` 0 when there is none.
SHORT TakeFreeBlock(RecFile& f, DWORD length, DWORD* position, DWORD* capacity) {
  *position = 0;
  if (!f.head.variableLength) {
    if (f.head.freeHead == 0) return 0;
    BlockHeader block;
    if (ReadBlock(f, f.head.freeHead, block)) return -1;
    DWORD next = block.link;
    if (WORD(block.tag) != kFreeBlockTag || (next != 0 && !ValidPosition(f, next))) return Fail(kRecBadTag);
    *position = f.head.freeHead;
    *capacity = block.capacity;
    f.head.freeHead = next;
    return 0;
  }
  BigEndian32 wanted = CapacityKey(length);
  BYTE key[128];
  int keyLength;
  LONG found;
  if (IsamIndexRead(f.space, kIndexAtOrAfter, wanted.bytes, 4, 1, key, &keyLength, &found)) {
    if (IsamIndexResult() == kIdxNoEntry) return 0;
    return Fail(IsamIndexResult());
  }
  BlockHeader block;
  if (ReadBlock(f, static_cast<DWORD>(found), block)) return -1;
  BigEndian32 listed;
  std::memcpy(listed.bytes, key, 4);
  if (keyLength != 4 || WORD(block.tag) != kFreeBlockTag || DWORD(block.capacity) != DWORD(listed))
    return Fail(kRecBadTag);
  if (ChangeFreeEntry(f, false, listed, static_cast<DWORD>(found))) return -1;
  *position = static_cast<DWORD>(found);
  *capacity = block.capacity;
  return 0;
}

// One step of the walk at `position`: `live` tells whether the block holds a record and
// `following` is the next block's position, 0 when none is left.
SHORT Step(RecFile& f, DWORD position, BlockHeader& block, DWORD* following) {
  if (ReadBlock(f, position, block)) return -1;
  DWORD after = position + DWORD(block.capacity) + kBlockHeaderBytes;
  *following = after <= f.head.lastUsedByte ? after : 0;
  return 0;
}

void CloseFiles(RecFile& f) {
  if (f.space >= 0) IsamIndexClose(f.space);
  if (f.handle >= 0) IsamCloseHandle(f.handle);
}

}  // namespace

SHORT RecFileResult() { return g_error; }

void RecFileSpaceName(const char* recordFile, char* out, int size) {
  std::string name = recordFile;
  size_t dot = name.find_last_of('.');
  size_t separator = name.find_last_of("/\\");
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) name.resize(dot);
  name += ".vix";
  std::strncpy(out, name.c_str(), size - 1);
  out[size - 1] = '\0';
}

SHORT IsamInitTables() {
  g_error = 0;
  if (g_started) return 0;
  for (auto& f : g_files) f.reset();
  if (IsamIndexInit()) return Fail(IsamIndexResult());
  g_started = true;
  return 0;
}

SHORT RecFileCreate(const char* name, DWORD recordLength, WORD variableLength) {
  g_error = 0;
  if (recordLength < 1 || recordLength > kLongestRecord) return Fail(kRecBadLength);
  if (IsamCreateFile(name)) return Fail(IsamResult() == kIoFileExists ? kRecExists : kRecCreateFailed);
  char space[kIsamNameMax + 16];
  RecFileSpaceName(name, space, sizeof space);
  bool built = false;
  SHORT handle;
  if (IsamOpenFile(name, kIsamWrite | kIsamExclusive, &handle) == 0) {
    RecordFileStart start;
    std::memset(&start, 0, sizeof start);
    Head head{};
    head.variableLength = variableLength ? 1 : 0;
    head.recordLength = recordLength;
    head.growthStep = kRecordGrowthStep;
    head.lastUsedByte = kRecordFileHeadBytes - 1;
    head.lastAllocatedByte = kRecordFileHeadBytes - 1;
    head.longestRecord = recordLength;
    start.head = ToDisk(head);
    built = IsamWriteFile(handle, 0, &start, sizeof start) == 0;
    IsamCloseHandle(handle);
  }
  if (built && variableLength) {
    IsamDeleteFile(space);
    SHORT index;
    built = IsamIndexCreate(space) == 0 && IsamIndexOpen(space, kIsamWrite | kIsamExclusive, &index) == 0;
    if (built) {
      built = IsamSetFileOption(index, 0, 1) == 0 && IsamIndexCreateTree(index, 1) == 0;
      IsamIndexClose(index);
    }
  }
  if (!built) {
    if (variableLength) IsamDeleteFile(space);
    IsamDeleteFile(name);
    return Fail(kRecCreateFailed);
  }
  return 0;
}

SHORT RecFileOpen(const char* name, WORD mode, SHORT* slot) {
  g_error = 0;
  *slot = -1;
  int free = 0;
  while (free < kRecordFileSlots && g_files[free]) ++free;
  if (free == kRecordFileSlots) return Fail(kRecTableFull);
  auto f = std::unique_ptr<RecFile>(new (std::nothrow) RecFile);
  if (!f) return Fail(kRecNoMemory);
  f->mode = mode;
  if (IsamOpenFile(name, mode, &f->handle)) {
    SHORT io = IsamResult();
    if (io == kIoFileNotFound || io == kIoPathNotFound) return Fail(kRecMissing);
    if (io == kIoAccessRefused) return Fail(kRecAccessRefused);
    return Fail(io == kIoTooManyOpen ? io : kRecOpenFailed);
  }
  IsamNoteFileSeen(f->handle);
  SHORT failure = ReadHead(*f, f->head);
  if (!failure && f->head.variableLength) {
    char space[kIsamNameMax + 16];
    RecFileSpaceName(name, space, sizeof space);
    if (IsamIndexOpen(space, mode, &f->space)) failure = IsamIndexResult();
  }
  if (failure) {
    CloseFiles(*f);
    return Fail(failure);
  }
  f->lastSeenCounter = f->head.changeCounter;
  f->hasLocks = mode == kIsamWrite;
  g_files[free] = std::move(f);
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT RecFileClose(SHORT slot) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  CloseFiles(*f);
  g_files[slot].reset();
  return 0;
}

SHORT RecFileAllocate(SHORT slot, DWORD length, LONG* position) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  if (!(f->mode & kIsamWrite)) return Fail(kRecNotWritable);
  if (!f->head.variableLength) length = f->head.recordLength;
  if (length < f->head.recordLength || length > kLongestRecord) return Fail(kRecBadLength);
  const Head before = f->head;
  DWORD at, capacity = length;
  if (TakeFreeBlock(*f, length, &at, &capacity)) {
    f->head = before;
    return -1;
  }
  bool reused = at != 0;
  if (!reused) {
    DWORD start;
    if (Append(*f, length + kBlockHeaderBytes, &start)) {
      f->head = before;
      return -1;
    }
    at = start + kBlockHeaderBytes;
    ++f->head.blocksAppended;
  }
  BlockHeader block{};
  block.tag = kLiveBlockTag;
  block.link = 0;
  block.capacity = capacity;
  block.length = 0;
  ++f->head.liveRecords;
  // The head written here counts the change for other processes already, so the write of the
  // record that follows need not write it again.
  if (Shared(*f)) ++f->head.changeCounter;
  if (WriteBlock(*f, at, block) || WriteHead(*f)) {
    // A reused block stays free: marked so again, and back on the free-space index or on the
    // chain the restored head keeps.
    SHORT code = g_error;
    if (reused) {
      BlockHeader free{};
      free.tag = kFreeBlockTag;
      free.link = f->head.variableLength ? 0 : f->head.freeHead;  // the chain went on from it
      free.capacity = capacity;
      WriteBlock(*f, at, free);
      if (f->head.variableLength) IsamIndexInsert(f->space, CapacityKey(capacity).bytes, 4, at);
    }
    // The head may have reached the file before its write failed.
    f->head = before;
    WriteHead(*f);
    return Fail(code);
  }
  f->lastSeenCounter = f->head.changeCounter;
  f->allocatedAt = at;
  f->allocatedBlock = block;
  *position = static_cast<LONG>(at);
  return 0;
}

SHORT RecFileWrite(SHORT slot, LONG position, const void* data, DWORD length) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  if (!(f->mode & kIsamWrite)) return Fail(kRecNotWritable);
  DWORD at = static_cast<DWORD>(position);
  if (!ValidPosition(*f, at)) return Fail(kRecBadPosition);
  if (!f->head.variableLength) length = f->head.recordLength;
  if (length < f->head.recordLength || length > kLongestRecord) return Fail(kRecBadLength);
  BlockHeader block;
  // Nothing wrote the file since this slot allocated the block, so its header is still the one
  // written then, and the head written then counted this change; else the header is read.
  const bool allocated = at == f->allocatedAt && IsamFileUnchanged(f->handle);
  if (allocated) block = f->allocatedBlock;
  else if (ReadBlock(*f, at, block)) return -1;
  if (WORD(block.tag) != kLiveBlockTag) return Fail(kRecBadTag);
  if (DWORD(block.capacity) < length) return Fail(kRecBadLength);
  block.link = at;
  block.length = length;
  if (WriteRecordFile(*f, at, data, static_cast<WORD>(length))) return Fail(kRecDataWriteFailed);
  if (WriteBlock(*f, at, block)) return -1;
  bool changed = false;
  if (Shared(*f) && !allocated) {
    f->lastSeenCounter = ++f->head.changeCounter;
    changed = true;
  }
  if (length > f->head.longestRecord) {
    f->head.longestRecord = length;
    changed = true;
  }
  return changed ? WriteHead(*f) : 0;
}

SHORT RecFileFree(SHORT slot, LONG position) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  if (!(f->mode & kIsamWrite)) return Fail(kRecNotWritable);
  DWORD at = static_cast<DWORD>(position);
  BlockHeader block;
  if (ReadBlock(*f, at, block)) return -1;
  if (WORD(block.tag) != kLiveBlockTag) return Fail(kRecBadTag);
  const Head before = f->head;
  if (f->head.variableLength) {
    if (ChangeFreeEntry(*f, true, block.capacity, at)) return -1;
    block.link = 0;
  } else {
    block.link = f->head.freeHead;
    f->head.freeHead = at;
  }
  const BlockHeader live = block;
  block.tag = kFreeBlockTag;
  block.length = 0;
  if (f->head.liveRecords > 0) --f->head.liveRecords;
  ++f->head.changeCounter;
  if (WriteBlock(*f, at, block) || WriteHead(*f)) {
    // The record stays: its block is marked live again and leaves the free blocks.
    SHORT code = g_error;
    BlockHeader restored = live;
    restored.link = at;
    WriteBlock(*f, at, restored);
    if (f->head.variableLength) IsamIndexDelete(f->space, CapacityKey(live.capacity).bytes, 4, position);
    f->head = before;
    WriteHead(*f);
    return Fail(code);
  }
  f->lastSeenCounter = f->head.changeCounter;
  return 0;
}

SHORT RecFileGetBlock(SHORT slot, LONG position, DWORD* capacity, DWORD* length, int* isFree) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  BlockHeader block;
  DWORD following;
  if (Step(*f, static_cast<DWORD>(position), block, &following)) {
    f->current = f->next = 0;
    return -1;
  }
  f->current = static_cast<DWORD>(position);
  f->next = following;
  *capacity = block.capacity;
  *length = block.length;
  *isFree = WORD(block.tag) == kFreeBlockTag;
  return 0;
}

SHORT RecFileNext(SHORT slot, int next, LONG* position, DWORD* capacity, DWORD* length) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  DWORD at;
  if (next == 0) {
    at = f->head.blocksAppended ? kFirstRecordPosition : 0;
  } else if (next == 1) {
    if (f->current == 0) return Fail(kRecNoCurrent);
    at = f->next;
  } else {
    at = 0;
  }
  while (at != 0) {
    BlockHeader block;
    DWORD following;
    if (Step(*f, at, block, &following)) {
      f->current = f->next = 0;
      return -1;
    }
    if (WORD(block.tag) == kLiveBlockTag) {
      f->current = at;
      f->next = following;
      *position = static_cast<LONG>(at);
      *capacity = block.capacity;
      *length = block.length;
      return 0;
    }
    at = following;
  }
  f->current = f->next = 0;
  return Fail(kRecNoRecord);
}

SHORT RecFileRead(SHORT slot, LONG position, void* buffer, DWORD length) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  DWORD at = static_cast<DWORD>(position);
  if (!ValidPosition(*f, at) || length > kLongestRecord || (length > 0 && length - 1 > f->head.lastUsedByte - at))
    return Fail(kRecBadPosition);
  if (length && ReadRecordFile(*f, at, buffer, static_cast<WORD>(length))) return Fail(kRecDataReadFailed);
  return 0;
}

SHORT RecFileGetInfo(SHORT slot, DWORD* blocks, DWORD* records, DWORD* recordLength,
                     WORD* variableLength, DWORD* longest) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  *blocks = f->head.blocksAppended;
  *records = f->head.liveRecords;
  *recordLength = f->head.recordLength;
  *variableLength = f->head.variableLength;
  *longest = f->head.longestRecord;
  return 0;
}

SHORT RecFileHandleSlots(SHORT slot, SHORT* records, SHORT* space) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  *records = f->handle;
  *space = f->space >= 0 ? IsamIndexHandleSlot(f->space) : -1;
  return 0;
}

SHORT RecFileSync(SHORT slot) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  return IsamFlushFile(f->handle) ? Fail(IsamResult()) : 0;
}

SHORT RecFileRelease(SHORT slot) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  return IsamReleaseOpenLock(f->handle) ? Fail(IsamResult()) : 0;
}

SHORT RecFileCheckChanged(SHORT slot, int* changed) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  *changed = 0;
  if (!Shared(*f)) return 0;
  Head head;
  if (IsamFileUnchanged(f->handle)) {
    // Nobody else wrote the file since its head was last read: the head this process kept up
    // with its own writes is the one on disk.
    head = f->head;
  } else {
    // What this slot wrote before, its last allocation's header included, may be gone.
    f->allocatedAt = 0;
    IsamNoteFileSeen(f->handle);
    if (SHORT code = ReadHead(*f, head)) {
      IsamForgetFileSeen(f->handle);
      return Fail(code);
    }
  }
  f->head = head;
  *changed = head.changeCounter != f->lastSeenCounter;
  f->lastSeenCounter = head.changeCounter;
  return 0;
}

SHORT RecFileLock(SHORT slot, LONG position) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  if (!f->hasLocks) return 0;
  LONG* free = nullptr;
  for (LONG& entry : f->locks) {
    if (entry == position) return 0;
    if (!free && entry == 0) free = &entry;
  }
  if (!free) return Fail(kRecLockTableFull);
  if (!ValidPosition(*f, static_cast<DWORD>(position))) return Fail(kRecBadPosition);
  if (IsamLockRegion(f->handle, static_cast<DWORD>(position) - kBlockHeaderBytes, 1)) return Fail(kRecLocked);
  *free = position;
  return 0;
}

SHORT RecFileUnlock(SHORT slot, LONG position) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  if (!f->hasLocks || position == 0) return 0;
  for (LONG& entry : f->locks) {
    if (entry == position) {
      IsamUnlockRegion(f->handle, static_cast<DWORD>(position) - kBlockHeaderBytes, 1);
      entry = 0;
    }
  }
  return 0;
}

SHORT RecFileUnlockAll(SHORT slot) {
  RecFile* f = Lookup(slot);
  if (!f) return -1;
  for (LONG& entry : f->locks) {
    if (entry != 0) IsamUnlockRegion(f->handle, static_cast<DWORD>(entry) - kBlockHeaderBytes, 1);
    entry = 0;
  }
  return 0;
}

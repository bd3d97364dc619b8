#include "data/store/large_object_store.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/large_object_compaction.h"
#include "data/store/loading_guard.h"
#include "data/store/work_files.h"
#include "platform/base/file_lock.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "platform/base/record_time.h"

namespace {

constexpr DWORD kNoSlot = 0xFFFFFFFFu;

struct LargeObjectSide {
  BitmapIndexHead head = {};
  HGLOBAL table = 0;  // capacity x 26 bytes
  DWORD capacity = 0;
  DWORD count = 0;  // live entries
  bool unpublished = false;  // the index file could not take the last change: the table is newer
};

constinit LargeObjectSide Sides[2];

LargeObjectSide* SideOf(int kind) {
  if (kind == kDataFileKind) return &Sides[0];
  if (kind == kExchangeFileKind) return &Sides[1];
  SetFileError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

void StoreSystemError() {
  DWORD error = GetLastError();
  SetFileError(error != 0 ? static_cast<int32_t>(error) : kContainerDamaged);
}

DWORD StubOffsetOf(int type) {
  if (type == kPictureType) return kPictureStubOffset;
  if (type == kMemoType) return kMemoStubOffset;
  return 0;
}

void WorkFileName(int mode, const char* extension, char* path) {
  char base[MAX_PATH];
  GetWorkFolder(kLargeObjectType, base, TRUE, mode);
  std::string name = std::string(base) + extension;
  CopyTextCut(path, name.c_str(), MAX_PATH);
}

// The new bitmap file of a kind's compaction, beside its bitmap file.
void GetCompactionName(int kind, char* path) { WorkFileName(WorkModeOfKind(kind), kBitmapCompactionExtension, path); }

// Opens a working file that must exist; a missing one is removed again (file error 2).
HANDLE OpenExisting(const char* path) {
  HANDLE file = OpenSharedWorkFile(path, OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return file;
  if (GetLastError() != ERROR_ALREADY_EXISTS) {
    CloseHandle(file);
    DeleteFileA(path);
    SetFileError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

bool CloseChecked(HANDLE file) {
  if (CloseHandle(file)) return true;
  StoreSystemError();
  return false;
}

// The table of a side, locked for the life of the view.
class TableView {
 public:
  explicit TableView(LargeObjectSide& side)
      : side_(side), slots_(side.table != 0 ? static_cast<BitmapEntry*>(GlobalLock(side.table)) : nullptr) {}
  ~TableView() {
    if (slots_ != nullptr) GlobalUnlock(side_.table);
  }
  TableView(const TableView&) = delete;
  TableView& operator=(const TableView&) = delete;

  DWORD size() const { return slots_ != nullptr ? side_.capacity : 0; }
  BitmapEntry& operator[](DWORD at) { return slots_[at]; }

  // The live entry of a record, searched from the last slot to the first.
  DWORD FindRecord(int type, const RecKey& key) {
    for (DWORD n = size(); n > 0; --n) {
      const BitmapEntry& slot = slots_[n - 1];
      if (slot.key != 0 && slot.deleted == 0 && slot.type == type &&
          std::memcmp(&slot.recKey, &key, sizeof key) == 0)
        return n - 1;
    }
    return kNoSlot;
  }

  // The live entry with a key; a deleted one with the key ends the search.
  DWORD FindKey(DWORD key) {
    for (DWORD n = 0; n < size(); ++n) {
      if (slots_[n].key != key) continue;
      return slots_[n].deleted == 0 ? n : kNoSlot;
    }
    return kNoSlot;
  }

  DWORD FirstFree() {
    for (DWORD n = 0; n < size(); ++n)
      if (slots_[n].key == 0) return n;
    return kNoSlot;
  }

 private:
  LargeObjectSide& side_;
  BitmapEntry* slots_;
};

// Replaces a side's table with `capacity` zeroed slots; false (table as it was) on failure.
bool NewTable(LargeObjectSide& side, DWORD capacity) {
  HGLOBAL table = GlobalAlloc(GHND, static_cast<SIZE_T>(capacity) * sizeof(BitmapEntry));
  if (table == 0) {
    StoreSystemError();
    return false;
  }
  if (side.table != 0) GlobalFree(side.table);
  side.table = table;
  side.capacity = capacity;
  return true;
}

// A free slot, growing the table by one step when there is none (file error 2 when it cannot).
DWORD TakeFreeSlot(LargeObjectSide& side) {
  {
    TableView view(side);
    DWORD free = view.FirstFree();
    if (free != kNoSlot) return free;
  }
  DWORD grown = side.table != 0 ? side.capacity + kBitmapTableStep : kBitmapTableStep;
  HGLOBAL table = side.table != 0
                      ? GlobalReAlloc(side.table, static_cast<SIZE_T>(grown) * sizeof(BitmapEntry),
                                      GMEM_MOVEABLE | GMEM_ZEROINIT)
                      : GlobalAlloc(GHND, static_cast<SIZE_T>(grown) * sizeof(BitmapEntry));
  if (table == 0) {
    SetFileError(ERROR_FILE_NOT_FOUND);
    return kNoSlot;
  }
  DWORD free = side.table != 0 ? side.capacity : 0;
  side.table = table;
  side.capacity = grown;
  return free;
}

void ReleaseSlot(LargeObjectSide& side, BitmapEntry& slot) {
  slot.deleted = 1;
  if (side.count > 0) --side.count;
}

RecKey RecKeyOf(const void* record) {
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  return key;
}

// The key a record's stub names; false when the block holds no stub.
bool StubKeyOf(int type, HGLOBAL record, DWORD* key) {
  DWORD at = StubOffsetOf(type);
  if (at == 0 || record == 0 || GlobalSize(record) < at + 2 * sizeof(DWORD)) return false;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(record));
  if (bytes == nullptr) return false;
  DWORD marker = 0;
  std::memcpy(&marker, bytes + at, sizeof marker);
  std::memcpy(key, bytes + at + sizeof marker, sizeof *key);
  GlobalUnlock(record);
  return marker == kStubMarker;
}

// The live entry a stub names, copied out; file error 2 when there is none.
bool FindStubEntry(LargeObjectSide& side, DWORD key, BitmapEntry* entry) {
  TableView view(side);
  DWORD at = view.FindKey(key);
  if (at == kNoSlot) {
    SetFileError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  *entry = view[at];
  return true;
}

// Appends a part to the bitmap file; its offset in `offset`. A failed append is cut off again.
bool AppendPart(int kind, const BYTE* part, DWORD length, DWORD* offset) {
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  ULONGLONG end = 0;
  bool done = GetFileSize64(file, &end);
  // Offsets are dwords of the index.
  if (done && end + length > 0xFFFFFFFFull) {
    SetFileError(ERROR_DISK_FULL);
    done = false;
  }
  done = done && SeekFileTo(file, end);
  if (done && !WriteAll(file, part, length)) {
    done = false;
    if (SeekFileTo(file, end)) SetEndOfFile(file);
  }
  done = CloseChecked(file) && done;
  *offset = static_cast<DWORD>(end);
  return done;
}

// Writes a side's index file from the given slots; the head's count is the slot count.
bool WriteIndexSlots(int kind, BitmapIndexHead& head, const std::vector<BitmapEntry>& slots) {
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool done = WriteAll(file, &head, sizeof head) &&
              (slots.empty() ||
               WriteAll(file, slots.data(), static_cast<DWORD>(slots.size() * sizeof(BitmapEntry))));
  if (done && !SetEndOfFile(file)) {
    StoreSystemError();
    done = false;
  }
  return CloseChecked(file) && done;
}

// Reads back an index file just written from a section of `slotCount` slots; its live
// entries, in order, become the table.
bool ReadIndexBack(int kind, LargeObjectSide& side, DWORD slotCount) {
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  BitmapIndexHead head = {};
  std::vector<BitmapEntry> slots(slotCount);
  bool done = ReadAll(file, &head, sizeof head) &&
              (slotCount == 0 ||
               ReadAll(file, slots.data(), static_cast<DWORD>(slotCount * sizeof(BitmapEntry))));
  done = CloseChecked(file) && done;
  if (!done) return false;
  std::vector<BitmapEntry> live;
  for (const BitmapEntry& slot : slots) {
    if (slot.key == 0 || slot.deleted != 0) continue;
    live.push_back(slot);
    if (slot.key > head.lastKey) head.lastKey = slot.key;
  }
  DWORD count = static_cast<DWORD>(live.size());
  if (!NewTable(side, count / kBitmapTableStep * kBitmapTableStep + kBitmapTableStep)) return false;
  TableView view(side);
  for (DWORD n = 0; n < count; ++n) view[n] = live[n];
  side.head = head;
  side.count = count;
  return true;
}

// Writes the index file from every slot with a key; a failure marks the table newer than the
// file, so that it is not taken from the file until a write succeeds.
bool WriteTable(int kind, LargeObjectSide& side) {
  std::vector<BitmapEntry> slots;
  {
    TableView view(side);
    for (DWORD n = 0; n < view.size(); ++n)
      if (view[n].key != 0) slots.push_back(view[n]);
  }
  BitmapIndexHead head = side.head;
  head.version = kBitmapVersion;
  head.count = static_cast<DWORD>(slots.size());
  side.unpublished = !WriteIndexSlots(kind, head, slots);
  return !side.unpublished;
}

// The store's file lock as a hold of this thread has it (see LargeObjectHold): the calls within
// the hold take it no second time, which would wait for the hold itself.
struct ThreadHold {
  int depth = 0;
  std::unique_ptr<ExclusiveFileLock> lock;
  bool shared = false;  // the table is the one of the index file, and goes back to it
};
thread_local ThreadHold Holds[2];

ThreadHold& HoldOf(int kind) { return Holds[kind == kExchangeFileKind ? 1 : 0]; }

// Programs that share a data file share its working files, the store's among them, but each
// keeps a table: between saves the index working file holds the table as the last call of any
// of them left it (deleted entries included, so that whichever saves next compacts them away),
// and every call takes the table from it under the file's lock and puts it back after a change.
// Without a written index file (a new store) the table in memory is the only one.
class SharedIndex {
 public:
  SharedIndex(int kind, LargeObjectSide& side) : kind_(kind), side_(side) {
    ThreadHold& hold = HoldOf(kind);
    if (hold.depth > 0) {
      // The hold took the table when it began, and nobody else has changed it since.
      shared_ = hold.shared;
      return;
    }
    char path[MAX_PATH];
    GetBitmapIndexName(kind, path);
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return;
    lock_ = std::make_unique<ExclusiveFileLock>(NativePath(path));
    shared_ = lock_->locked();
    if (shared_ && !side.unpublished) TakeFromFile(path);
  }
  SharedIndex(const SharedIndex&) = delete;
  SharedIndex& operator=(const SharedIndex&) = delete;

  // Whether the table came from the file.
  bool taken() const { return taken_; }

  // Puts the changed table back for the others. 1, or 0 with the file error stored.
  bool Publish() { return !shared_ || WriteTable(kind_, side_); }

  // The lock, for a hold that keeps it beyond this object.
  std::unique_ptr<ExclusiveFileLock> TakeLock() { return std::move(lock_); }
  bool shared() const { return shared_; }

 private:
  // The file is foreign input: a head whose count does not fit the file leaves the table
  // in memory as it is (and the next change writes it over the damaged file).
  void TakeFromFile(const char* path) {
    HANDLE file = OpenSharedWorkFile(path, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) return;
    ULONGLONG size = 0;
    BitmapIndexHead head = {};
    bool done = GetFileSize64(file, &size) && size >= sizeof head && ReadAll(file, &head, sizeof head) &&
                head.count <= (size - sizeof head) / sizeof(BitmapEntry);
    std::vector<BitmapEntry> slots(done ? head.count : 0);
    done = done && (slots.empty() ||
                    ReadAll(file, slots.data(), static_cast<DWORD>(slots.size() * sizeof(BitmapEntry))));
    CloseHandle(file);
    if (!done) return;
    std::vector<BitmapEntry> kept;
    DWORD live = 0;
    for (const BitmapEntry& slot : slots) {
      if (slot.key == 0) continue;
      kept.push_back(slot);
      if (slot.deleted == 0) ++live;
      if (slot.key > head.lastKey) head.lastKey = slot.key;
    }
    DWORD count = static_cast<DWORD>(kept.size());
    if (!NewTable(side_, count / kBitmapTableStep * kBitmapTableStep + kBitmapTableStep)) return;
    TableView view(side_);
    for (DWORD n = 0; n < count; ++n) view[n] = kept[n];
    side_.head = head;
    side_.count = live;
    taken_ = true;
  }

  int kind_;
  LargeObjectSide& side_;
  std::unique_ptr<ExclusiveFileLock> lock_;
  bool shared_ = false;
  bool taken_ = false;
};

// The size of a working file, or false when it cannot be had.
bool WorkFileSize(const char* path, ULONGLONG* size) {
  HANDLE file = OpenSharedWorkFile(path, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool done = GetFileSize64(file, size);
  CloseHandle(file);
  return done;
}

// Cuts a working file back to `size` when it grew beyond it.
bool CutWorkFile(const char* path, ULONGLONG size) {
  HANDLE file = OpenSharedWorkFile(path, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return false;
  ULONGLONG now = 0;
  bool done = GetFileSize64(file, &now) && (now <= size || (SeekFileTo(file, size) && SetEndOfFile(file)));
  if (!done) StoreSystemError();
  return CloseChecked(file) && done;
}

}  // namespace

bool IsLargeObjectRecord(int type, DWORD length) {
  return length >= (type == kMemoType ? kMemoStoreThreshold : kPictureStoreThreshold);
}

DWORD LargeObjectStoredLength(int type) {
  DWORD at = StubOffsetOf(type);
  return at != 0 ? at + kStoredStubSize : 0;
}

void GetBitmapIndexName(int kind, char* path) { WorkFileName(WorkModeOfKind(kind), ".idx", path); }

void GetBitmapFileName(int kind, char* path) { WorkFileName(WorkModeOfKind(kind), ".rec", path); }

int CreateBitmapIndex(int kind) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  HANDLE file = OpenSharedWorkFile(path, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE || !CloseChecked(file)) return 0;
  if (!NewTable(*side, kBitmapTableStep)) return 0;
  side->head = {};
  side->head.written = RecordTimeNow();
  side->count = 0;
  side->unpublished = false;
  return 1;
}

int CreateBitmapFile(int kind) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  HANDLE file = OpenSharedWorkFile(path, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BitmapFileHead head = {kBitmapVersion, RecordTimeNow()};
  bool done = WriteAll(file, &head, sizeof head);
  done = CloseChecked(file) && done;
  if (!done) DeleteFileA(path);
  return done ? 1 : 0;
}

int OpenBitmapIndex(int kind) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  HANDLE file = OpenExisting(path);
  return file != INVALID_HANDLE_VALUE && CloseChecked(file) ? 1 : 0;
}

int OpenBitmapFile(int kind) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  HANDLE file = OpenExisting(path);
  return file != INVALID_HANDLE_VALUE && CloseChecked(file) ? 1 : 0;
}

int LoadBitmapIndex(int kind, HGLOBAL block, DWORD size) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return 0;
  // A program joining another's working files takes the table they hold: the section is only
  // what was last saved.
  if (kind == kDataFileKind && Library().sharedOpenResult == 1) {
    SharedIndex shared(kind, *side);
    if (shared.taken()) return 1;
  }
  if (!CreateBitmapIndex(kind)) return 0;
  if (block == 0) {
    SetFileError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  auto* bytes = GlobalSize(block) >= size ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
  BitmapIndexHead head = {};
  // The section is foreign input: its count must fit the bytes it came with.
  bool fits = bytes != nullptr && size >= sizeof head;
  if (fits) std::memcpy(&head, bytes, sizeof head);
  fits = fits && head.count <= (size - sizeof head) / sizeof(BitmapEntry);
  if (!fits) {
    if (bytes != nullptr) GlobalUnlock(block);
    SetFileError(kContainerDamaged);
    DeleteFileA(path);
    return 0;
  }
  DWORD slotCount = head.count;
  DWORD live = 0;
  for (DWORD n = 0; n < slotCount; ++n) {
    BitmapEntry slot;
    std::memcpy(&slot, bytes + sizeof head + n * sizeof slot, sizeof slot);
    if (slot.key != 0 && slot.deleted == 0) ++live;
  }
  // Unused slots saved after the live ones do not count as entries.
  if (live != head.count) {
    head.count = live;
    std::memcpy(bytes, &head, sizeof head);
  }
  HANDLE file = OpenExisting(path);
  bool done = file != INVALID_HANDLE_VALUE && WriteAll(file, bytes, size);
  GlobalUnlock(block);
  if (file != INVALID_HANDLE_VALUE) done = CloseChecked(file) && done;
  // Written again from the table: the section's count may leave out entries that follow.
  done = done && ReadIndexBack(kind, *side, slotCount) && WriteTable(kind, *side);
  if (!done) {
    DeleteFileA(path);
    NewTable(*side, kBitmapTableStep);
    side->head = {};
    side->count = 0;
    side->unpublished = false;
  }
  return done ? 1 : 0;
}

int LoadBitmapFile(int kind, HGLOBAL block, DWORD size, BOOL first) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  HANDLE file = OpenSharedWorkFile(path, first ? CREATE_ALWAYS : OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(path);
    return 0;
  }
  const void* bytes = block != 0 && GlobalSize(block) >= size ? GlobalLock(block) : nullptr;
  if (bytes == nullptr && size > 0) SetFileError(ERROR_INVALID_PARAMETER);
  ULONGLONG end = 0;
  bool done = (bytes != nullptr || size == 0) && GetFileSize64(file, &end) && SeekFileTo(file, end) &&
              (size == 0 || WriteAll(file, bytes, size));
  if (bytes != nullptr) GlobalUnlock(block);
  done = CloseChecked(file) && done;
  if (!done) DeleteFileA(path);
  return done ? 1 : 0;
}

int WriteBitmapIndexFile(int kind) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return 0;
  SharedIndex shared(kind, *side);
  std::vector<BitmapEntry> kept;
  {
    TableView view(*side);
    bool stale = false;
    for (DWORD n = 0; n < view.size(); ++n)
      if (view[n].key != 0 && (view[n].deleted != 0 || view[n].shrunk != 0)) stale = true;
    if (stale) {
      char bitmap[MAX_PATH];
      char work[MAX_PATH];
      GetBitmapFileName(kind, bitmap);
      GetCompactionName(kind, work);
      // A failed compaction keeps the old file and offsets; the index is written regardless.
      CompactBitmapFile(bitmap, work, view.size() > 0 ? &view[0] : nullptr, view.size());
    }
    for (DWORD n = 0; n < view.size(); ++n)
      if (view[n].deleted == 0) kept.push_back(view[n]);
  }
  BitmapIndexHead head = side->head;
  head.version = kBitmapVersion;
  head.written = RecordTimeNow();
  head.count = static_cast<DWORD>(kept.size());
  if (!WriteIndexSlots(kind, head, kept)) {
    // A compaction may have moved the parts: only the table knows where they are now.
    side->unpublished = true;
    return 0;
  }
  side->unpublished = false;
  DWORD capacity = (head.count + kBitmapTableStep - 1) / kBitmapTableStep * kBitmapTableStep;
  if (!NewTable(*side, capacity != 0 ? capacity : kBitmapTableStep)) return 0;
  TableView view(*side);
  for (DWORD n = 0; n < head.count; ++n) view[n] = kept[n];
  side->head = head;
  return 1;
}

LONGLONG StoreBitmapIndex(HANDLE container, int kind, ULONGLONG position) {
  if (!WriteBitmapIndexFile(kind)) return 0;
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  LONGLONG written = WriteSaveFile(container, path, 0, 0, position, TRUE);
  if (written == 0) SetFileError(kContainerDamaged);
  return written > 0 ? written : 0;
}

LONGLONG StoreBitmapFile(HANDLE container, int kind, ULONGLONG position) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  LONGLONG written = WriteSaveFile(container, path, 0, 0, position, TRUE);
  if (written == 0) SetFileError(kContainerDamaged);
  return written > 0 ? written : 0;
}

DWORD WriteBitmapData(int kind, int type, void* record, DWORD length) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return 0;
  if (record == nullptr || length < sizeof(RecKey)) {
    SetFileError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  RecKey recKey = RecKeyOf(record);
  SharedIndex shared(kind, *side);
  if (!IsLargeObjectRecord(type, length)) {
    bool released = false;
    {
      TableView view(*side);
      DWORD at = view.FindRecord(type, recKey);
      if (at != kNoSlot) ReleaseSlot(*side, view[at]);
      released = at != kNoSlot;
    }
    return !released || shared.Publish() ? length : 0;
  }
  DWORD stubAt = StubOffsetOf(type);
  if (stubAt == 0) {
    SetFileError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD partLength = length - stubAt;
  DWORD existing;
  DWORD existingLength = 0;
  {
    TableView view(*side);
    existing = view.FindRecord(type, recKey);
    if (existing != kNoSlot) existingLength = view[existing].length;
  }
  bool keepKey = existing != kNoSlot && existingLength >= partLength;
  DWORD slot = existing;
  if (!keepKey) {
    if (side->head.lastKey == 0xFFFFFFFFu) {
      SetFileError(ERROR_INVALID_DATA);
      return 0;
    }
    slot = TakeFreeSlot(*side);
    if (slot == kNoSlot) return 0;
  }
  // The part goes behind the others, never over the one a stored record still names: only a
  // complete write may change what the table points at.
  DWORD offset = 0;
  if (!AppendPart(kind, static_cast<const BYTE*>(record) + stubAt, partLength, &offset)) return 0;
  DWORD key;
  {
    TableView view(*side);
    if (keepKey) {
      BitmapEntry& entry = view[slot];
      entry.offset = offset;
      entry.length = partLength;
      entry.shrunk = 1;
      key = entry.key;
    } else {
      if (existing != kNoSlot) ReleaseSlot(*side, view[existing]);
      BitmapEntry entry = {};
      entry.key = key = ++side->head.lastKey;
      entry.type = static_cast<int16_t>(type);
      entry.recKey = recKey;
      entry.offset = offset;
      entry.length = partLength;
      view[slot] = entry;
      ++side->count;
    }
  }
  // Only a table the others see may name the part.
  if (!shared.Publish()) return 0;
  BitmapStub stub = {kStubMarker, key, {0, 0, 0, 0}};
  std::memcpy(static_cast<BYTE*>(record) + stubAt, &stub, sizeof stub);
  return key;
}

HGLOBAL ReadBitmapData(int kind, int type, HGLOBAL record) {
  LargeObjectSide* side = SideOf(kind);
  DWORD key = 0;
  if (side == nullptr || !StubKeyOf(type, record, &key)) return 0;
  SharedIndex shared(kind, *side);
  BitmapEntry entry;
  if (!FindStubEntry(*side, key, &entry)) return 0;
  DWORD stubAt = StubOffsetOf(type);
  if (entry.length > 0xFFFFFFFFu - stubAt) {
    SetFileError(kContainerDamaged);
    return 0;
  }
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  HANDLE file = OpenExisting(path);
  if (file == INVALID_HANDLE_VALUE) return 0;
  ULONGLONG size = 0;
  bool done = GetFileSize64(file, &size);
  // Offset and length come from the index: checked against the file before any allocation.
  if (done && static_cast<ULONGLONG>(entry.offset) + entry.length > size) {
    SetFileError(kContainerDamaged);
    done = false;
  }
  HGLOBAL part = done && entry.length > 0 ? ReadFileBlock(file, entry.length, entry.offset) : 0;
  if (entry.length > 0 && part == 0) done = false;
  done = CloseChecked(file) && done;
  if (!done) {
    if (part != 0) GlobalFree(part);
    return 0;
  }
  HGLOBAL grown = GlobalReAlloc(record, static_cast<SIZE_T>(stubAt) + entry.length, GMEM_MOVEABLE);
  if (grown == 0) {
    StoreSystemError();
    if (part != 0) GlobalFree(part);
    return 0;
  }
  if (part != 0) {
    auto* target = static_cast<BYTE*>(GlobalLock(grown));
    const void* source = GlobalLock(part);
    std::memcpy(target + stubAt, source, entry.length);
    GlobalUnlock(part);
    GlobalUnlock(grown);
    GlobalFree(part);
  }
  return grown;
}

int DeleteBitmapData(int kind, int type, const void* record) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr || record == nullptr) return 0;
  SharedIndex shared(kind, *side);
  {
    TableView view(*side);
    DWORD at = view.FindRecord(type, RecKeyOf(record));
    if (at == kNoSlot) return 0;
    ReleaseSlot(*side, view[at]);
  }
  return shared.Publish() ? 1 : 0;
}

int GetBitmapEntry(int kind, int type, HGLOBAL record, BitmapEntry* entry) {
  LargeObjectSide* side = SideOf(kind);
  DWORD key = 0;
  if (side == nullptr || entry == nullptr || !StubKeyOf(type, record, &key)) return 0;
  SharedIndex shared(kind, *side);
  return FindStubEntry(*side, key, entry) ? 1 : 0;
}

int DeleteBitmapIndex(int kind) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return 0;
  if (side->table != 0) GlobalFree(side->table);
  *side = {};
  char path[MAX_PATH];
  GetBitmapIndexName(kind, path);
  return DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

int DeleteBitmapFile(int kind) {
  if (SideOf(kind) == nullptr) return 0;
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  return DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

struct LargeObjectHold::Before {
  BitmapIndexHead head;
  DWORD count;
  bool unpublished;
  std::vector<BitmapEntry> slots;
  bool sized;
  ULONGLONG bitmapSize;
};

LargeObjectHold::LargeObjectHold(int kind) : kind_(kind) {
  LargeObjectSide* side = SideOf(kind);
  if (side == nullptr) return;
  ThreadHold& hold = HoldOf(kind);
  if (hold.depth == 0) {
    SharedIndex shared(kind, *side);
    hold.shared = shared.shared();
    hold.lock = shared.TakeLock();
  }
  ++hold.depth;
  active_ = true;
  before_ = std::make_unique<Before>();
  before_->head = side->head;
  before_->count = side->count;
  before_->unpublished = side->unpublished;
  {
    TableView view(*side);
    for (DWORD n = 0; n < view.size(); ++n) before_->slots.push_back(view[n]);
  }
  char path[MAX_PATH];
  GetBitmapFileName(kind, path);
  before_->sized = WorkFileSize(path, &before_->bitmapSize);
}

LargeObjectHold::~LargeObjectHold() {
  if (!active_) return;
  ThreadHold& hold = HoldOf(kind_);
  if (--hold.depth == 0) {
    hold.lock.reset();
    hold.shared = false;
  }
}

bool LargeObjectHold::Restore() {
  if (!active_) return true;
  LargeObjectSide& side = *SideOf(kind_);
  const Before& before = *before_;
  DWORD capacity = static_cast<DWORD>(before.slots.size());
  if (!NewTable(side, capacity != 0 ? capacity : kBitmapTableStep)) return false;
  {
    TableView view(side);
    for (DWORD n = 0; n < capacity; ++n) view[n] = before.slots[n];
  }
  side.head = before.head;
  side.count = before.count;
  side.unpublished = before.unpublished;
  // The parts written since lie behind every part the table names.
  char path[MAX_PATH];
  GetBitmapFileName(kind_, path);
  bool cut = !before.sized || CutWorkFile(path, before.bitmapSize);
  bool published = !HoldOf(kind_).shared || WriteTable(kind_, side);
  return cut && published;
}


#include "data/engine/isam_handles.h"

#include <cstring>
#include <memory>
#include <new>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/isam_strings.h"
#include "data/engine/shared_file_counters.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"

namespace {

struct FileIdentity {
  DWORD volume = 0, indexHigh = 0, indexLow = 0;
  bool known = false;
  bool operator==(const FileIdentity& other) const {
    return known && other.known && volume == other.volume && indexHigh == other.indexHigh &&
           indexLow == other.indexLow;
  }
};

FileIdentity IdentityOf(HANDLE handle) {
  FileIdentity identity;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return identity;
  identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, true};
  return identity;
}

constexpr HANDLE kNotOpen = 0xFFFFFFFFu;
constexpr HANDLE kParked = 0xFFFFFFFEu;

struct IsamHandle {
  HANDLE os = kNotOpen;
  SHORT slot = -1;
  WORD mode = 0;
  int pinned = 0;  // exclusive files are never parked
  SHORT lockCount = 0;
  char name[kIsamNameMax + 1] = {};
  SharedFileCounters* counters = nullptr;
  bool lockTest = true;  // whether the handle's transfers test for locks (on when opened)
  // The file's write count when the owner of the slot last took in what it holds.
  bool seen = false;
  uint64_t seenWrites = 0;
  // Which opening of a file the handle is, unique in the process: a parked handle opened
  // again by name may hold another file.
  uint64_t opening = 0;
  // Which file a parked entry held: it is opened again by name, and the name must still lead
  // to that file.
  FileIdentity parkedFile;
  // Standing aside until its next use, which takes it back first (IsamStandbyHandle).
  bool takeBackAtUse = false;
};

std::unique_ptr<IsamHandle> g_table[kIsamHandleSlots];
IsamHandle* g_current = nullptr;
bool g_initialised = false;
uint64_t g_openings = 0;

bool IsOpenOrParked(const IsamHandle& entry) { return entry.os != kNotOpen; }

// A handle newly opened on the entry's name, which may be another file than before.
void Attach(IsamHandle& entry, HANDLE handle) {
  entry.os = handle;
  entry.counters = IsamSharedCounters(handle);
  entry.lockTest = true;
  entry.seen = false;
  entry.opening = ++g_openings;
  entry.takeBackAtUse = false;
}

// Takes back a file that stood aside: its share marks again, and its name still leading to it.
SHORT TakeBack(IsamHandle& entry) {
  if (!SetFileStandby(entry.os, FALSE)) return IsamSetError(kIoAccessRefused);
  if (!IsFileStillNamed(entry.os)) {
    SetFileStandby(entry.os, TRUE);
    return IsamSetError(kIoAccessRefused);
  }
  return 0;
}

// Transfers test for other handles' locks only while an engine handle may hold one; no
// engine transfer touches a locked byte itself, but a reader may ask.
void KeepLockTestCurrent(IsamHandle& entry) {
  bool test = IsamLocksPossible(entry.counters);
  if (test != entry.lockTest && SetFileLockTest(entry.os, test)) entry.lockTest = test;
}

// Counts a write through the entry. While no other write came between, the owner's picture of
// the file stays current (it follows its own writes); a failed write may have reached the
// file in part, so the owner reads the file again.
void NoteWrite(IsamHandle& entry, bool succeeded) {
  uint64_t before = IsamCountWrite(entry.counters);
  if (succeeded && entry.seen && before == entry.seenWrites) entry.seenWrites = before + 1;
  else entry.seen = false;
}

// A name that does not fit is refused rather than cut, which could name another file.
SHORT CheckName(const char* name) {
  if (IsamStrLen(name) > kIsamNameMax)
    return IsamSetError(IsamWindowsErrorCode(ERROR_FILENAME_EXCED_RANGE));
  return 0;
}

bool IsamIsNameOpen(const char* name) {
  for (const auto& entry : g_table)
    if (entry && IsOpenOrParked(*entry) && IsamStrCmp(entry->name, name) == 0) return true;
  return false;
}

// Closes the first entry that may be reopened later (open, not pinned, no locks) and opens
// `name` in the handle that frees.
SHORT IsamParkHandle(const char* name, WORD mode, HANDLE* handle, WORD* modeWord) {
  IsamHandle* victim = nullptr;
  for (const auto& entry : g_table) {
    if (entry && entry->os != kNotOpen && entry->os != kParked && !entry->pinned &&
        entry->lockCount == 0) {
      victim = entry.get();
      break;
    }
  }
  if (!victim) return IsamSetError(kIoTooManyOpen);
  FileIdentity held = IdentityOf(victim->os);
  if (IsamOsClose(victim->os)) return IsamSetError(kIoParkCloseFailed);
  victim->os = kParked;
  victim->parkedFile = held;
  if (IsamOsOpen(name, mode, handle, modeWord)) return IsamSetError(kIoReopenFailed);
  return 0;
}

SHORT OpenParkingIfNeeded(const char* name, WORD mode, HANDLE* handle) {
  WORD modeWord;
  SHORT result = IsamOsOpen(name, mode, handle, &modeWord);
  if (result == kIoTooManyOpen) result = IsamParkHandle(name, mode, handle, &modeWord);
  return result;
}

}  // namespace

SHORT IsamHandleInit() {
  if (!g_initialised) {
    for (auto& entry : g_table) entry.reset();
    g_current = nullptr;
    IsamStartSharedCounters();
    g_initialised = true;
  }
  return IsamClearError();
}

SHORT IsamGetHandle(SHORT slot) {
  IsamClearError();
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return IsamSetError(kIoTooManyOpen);
  IsamHandle* entry = g_table[slot].get();
  g_current = entry;
  if (entry->os == kParked) {
    HANDLE handle;
    WORD modeWord;
    SHORT result = IsamOsOpen(entry->name, entry->mode, &handle, &modeWord);
    if (result == kIoTooManyOpen) result = IsamParkHandle(entry->name, entry->mode, &handle, &modeWord);
    else if (result) result = IsamSetError(kIoReopenFailed);
    if (result) return result;
    // What the slot's owner keeps of the file is not what another file under its name holds.
    if (!(IdentityOf(handle) == entry->parkedFile)) {
      IsamOsClose(handle);
      return IsamSetError(kIoReopenFailed);
    }
    Attach(*entry, handle);
  }
  if (entry->takeBackAtUse) {
    // Nothing is done through a file standing aside: others may hold it alone by now.
    if (TakeBack(*entry)) return IsamResult();
    entry->takeBackAtUse = false;
  }
  return 0;
}

SHORT IsamOpenFile(const char* name, WORD mode, SHORT* slot) {
  IsamClearError();
  *slot = -1;
  if (CheckName(name)) return IsamResult();
  int free = 0;
  while (free < kIsamHandleSlots && g_table[free]) ++free;
  if (free == kIsamHandleSlots) return IsamSetError(kIoTableFull);
  if ((mode & kIsamExclusive) && IsamIsNameOpen(name)) return IsamSetError(kIoAccessRefused);
  auto entry = std::unique_ptr<IsamHandle>(new (std::nothrow) IsamHandle);
  if (!entry) return IsamSetError(kIoNoMemory);
  HANDLE handle;
  if (OpenParkingIfNeeded(name, mode, &handle)) return IsamResult();
  Attach(*entry, handle);
  entry->slot = static_cast<SHORT>(free);
  entry->mode = mode;
  entry->pinned = (mode & kIsamExclusive) ? 1 : 0;
  entry->lockCount = 0;
  std::strcpy(entry->name, name);
  g_table[free] = std::move(entry);
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT IsamStandbyHandle(SHORT slot, bool standby, bool atUse) {
  IsamClearError();
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return IsamSetError(kIoTooManyOpen);
  IsamHandle& entry = *g_table[slot];
  if (entry.os == kNotOpen || (entry.os == kParked && (standby || atUse))) return 0;
  if (standby) {
    entry.takeBackAtUse = false;
    return SetFileStandby(entry.os, TRUE) ? 0 : IsamSetError(kIoAccessRefused);
  }
  // A parked file taken back is opened now, so that a file replaced meanwhile is told at once.
  if (entry.os == kParked) return IsamGetHandle(slot) ? IsamSetError(kIoAccessRefused) : 0;
  if (atUse) {
    // Stays aside until the slot's next transfer, lock or size.
    entry.takeBackAtUse = true;
    return 0;
  }
  entry.takeBackAtUse = false;
  return TakeBack(entry);
}

SHORT IsamCloseHandle(SHORT slot) {
  // A file closed is not taken back first.
  if (slot >= 0 && slot < kIsamHandleSlots && g_table[slot]) g_table[slot]->takeBackAtUse = false;
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle& entry = *g_table[slot];
  SHORT result = IsamOsClose(entry.os);
  // Its locks went with the handle.
  if (entry.lockCount > 0) IsamCountLocks(entry.counters, -entry.lockCount);
  if (g_current == g_table[slot].get()) g_current = nullptr;
  g_table[slot].reset();
  return IsamSetError(result);
}

SHORT IsamFileExists(const char* name, int* exists) {
  *exists = 0;
  SHORT slot;
  if (IsamOpenFile(name, 0, &slot) == 0) {
    IsamCloseHandle(slot);
    *exists = 1;
  } else if (IsamResult() == kIoAccessRefused) {
    *exists = 1;
  }
  return IsamClearError();
}

SHORT IsamCreateFile(const char* name) {
  IsamClearError();
  if (CheckName(name)) return IsamResult();
  int exists;
  IsamFileExists(name, &exists);
  if (exists) return IsamSetError(kIoFileExists);
  HANDLE handle;
  if (IsamOsCreate(name, &handle)) return IsamResult();
  IsamOsClose(handle);
  return IsamClearError();
}

SHORT IsamDeleteFile(const char* name) {
  IsamClearError();
  if (CheckName(name)) return IsamResult();
  return IsamOsDelete(name);
}

SHORT IsamLockRegion(SHORT slot, DWORD offset, DWORD length) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle* entry = g_table[slot].get();
  if ((entry->mode & kIsamExclusive) || !(entry->mode & kIsamWrite)) return 0;
  IsamCountLocks(entry->counters, 1);
  // The lock's read test must see other processes' locks.
  KeepLockTestCurrent(*entry);
  if (IsamOsLock(entry->os, 0, offset, length)) {
    IsamCountLocks(entry->counters, -1);
    return IsamResult();
  }
  ++entry->lockCount;
  return 0;
}

SHORT IsamUnlockRegion(SHORT slot, DWORD offset, DWORD length) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle* entry = g_table[slot].get();
  if (entry->lockCount <= 0) return 0;
  if (IsamOsLock(entry->os, 1, offset, length)) return IsamResult();
  --entry->lockCount;
  IsamCountLocks(entry->counters, -1);
  return 0;
}

SHORT IsamReleaseOpenLock(SHORT slot) { return IsamGetHandle(slot); }

SHORT IsamFlushFile(SHORT slot) { return IsamGetHandle(slot); }

SHORT IsamTruncateFile(SHORT slot, DWORD offset) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle& entry = *g_table[slot];
  SHORT result = IsamOsTruncate(entry.os, offset);
  NoteWrite(entry, result == 0);
  return result;
}

SHORT IsamReadFile(SHORT slot, DWORD offset, void* buffer, WORD count) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle& entry = *g_table[slot];
  KeepLockTestCurrent(entry);
  return IsamReadAt(entry.os, offset, buffer, count);
}

SHORT IsamWriteFile(SHORT slot, DWORD offset, const void* buffer, WORD count) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle& entry = *g_table[slot];
  if (!(entry.mode & kIsamWrite)) return IsamSetError(kIoAccessRefused);
  KeepLockTestCurrent(entry);
  SHORT result = IsamWriteAt(entry.os, offset, buffer, count);
  NoteWrite(entry, result == 0);
  return result;
}

void IsamNoteFileSeen(SHORT slot) {
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return;
  IsamHandle& entry = *g_table[slot];
  entry.seen = entry.counters != nullptr && entry.os != kParked;
  entry.seenWrites = IsamWriteCount(entry.counters);
}

IsamFileMark IsamMarkFile(SHORT slot) {
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return {};
  const IsamHandle& entry = *g_table[slot];
  if (!entry.counters || entry.os == kParked || entry.os == kNotOpen || IsamLocksPossible(entry.counters)) return {};
  return {entry.opening, IsamWriteCount(entry.counters)};
}

bool IsamMarkHolds(SHORT slot, const IsamFileMark& mark) {
  if (mark.opening == 0 || slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return false;
  const IsamHandle& entry = *g_table[slot];
  return entry.opening == mark.opening && entry.os != kParked && IsamWriteCount(entry.counters) == mark.writes;
}

void IsamForgetFileSeen(SHORT slot) {
  if (slot >= 0 && slot < kIsamHandleSlots && g_table[slot]) g_table[slot]->seen = false;
}

bool IsamFileUnchanged(SHORT slot) {
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return false;
  const IsamHandle& entry = *g_table[slot];
  // A parked file is opened again by name, and the name may lead to another file by then.
  return entry.seen && entry.os != kParked && IsamWriteCount(entry.counters) == entry.seenWrites;
}

bool IsamUnchangedFileState(SHORT slot, IsamFileState* state) {
  if (!IsamFileUnchanged(slot)) return false;
  const IsamHandle& entry = *g_table[slot];
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(entry.os, &info)) return false;
  *state = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, info.nFileSizeHigh,
            info.nFileSizeLow, info.ftLastWriteTime, entry.seenWrites};
  return true;
}

SHORT IsamFileSize(SHORT slot, DWORD* size) {
  if (IsamGetHandle(slot)) return IsamResult();
  return IsamOsSize(g_table[slot]->os, size);
}

WORD IsamFileMode(SHORT slot) {
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return 0;
  return g_table[slot]->mode;
}

int IsamLockCount(SHORT slot) {
  if (slot < 0 || slot >= kIsamHandleSlots || !g_table[slot]) return 0;
  return g_table[slot]->lockCount;
}

#include "data/engine/isam_handles.h"

#include <cstring>
#include <memory>
#include <new>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/isam_strings.h"
#include "platform/base/last_error.h"

namespace {

constexpr HANDLE kNotOpen = 0xFFFFFFFFu;
constexpr HANDLE kParked = 0xFFFFFFFEu;

struct IsamHandle {
  HANDLE os = kNotOpen;
  SHORT slot = -1;
  WORD mode = 0;
  int pinned = 0;  // exclusive files are never parked
  SHORT lockCount = 0;
  char name[kIsamNameMax + 1] = {};
};

std::unique_ptr<IsamHandle> g_table[kIsamHandleSlots];
IsamHandle* g_current = nullptr;
bool g_initialised = false;

bool IsOpenOrParked(const IsamHandle& entry) { return entry.os != kNotOpen; }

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
  if (IsamOsClose(victim->os)) return IsamSetError(kIoParkCloseFailed);
  victim->os = kParked;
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
    entry->os = handle;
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
  entry->os = handle;
  entry->slot = static_cast<SHORT>(free);
  entry->mode = mode;
  entry->pinned = (mode & kIsamExclusive) ? 1 : 0;
  entry->lockCount = 0;
  std::strcpy(entry->name, name);
  g_table[free] = std::move(entry);
  *slot = static_cast<SHORT>(free);
  return 0;
}

SHORT IsamCloseHandle(SHORT slot) {
  if (IsamGetHandle(slot)) return IsamResult();
  SHORT result = IsamOsClose(g_table[slot]->os);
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
  if (IsamOsLock(entry->os, 0, offset, length)) return IsamResult();
  ++entry->lockCount;
  return 0;
}

SHORT IsamUnlockRegion(SHORT slot, DWORD offset, DWORD length) {
  if (IsamGetHandle(slot)) return IsamResult();
  IsamHandle* entry = g_table[slot].get();
  if (entry->lockCount <= 0) return 0;
  if (IsamOsLock(entry->os, 1, offset, length)) return IsamResult();
  --entry->lockCount;
  return 0;
}

SHORT IsamReleaseOpenLock(SHORT slot) { return IsamGetHandle(slot); }

SHORT IsamFlushFile(SHORT slot) { return IsamGetHandle(slot); }

SHORT IsamTruncateFile(SHORT slot, DWORD offset) {
  if (IsamGetHandle(slot)) return IsamResult();
  return IsamOsTruncate(g_table[slot]->os, offset);
}

SHORT IsamReadFile(SHORT slot, DWORD offset, void* buffer, WORD count) {
  if (IsamGetHandle(slot)) return IsamResult();
  return IsamReadAt(g_table[slot]->os, offset, buffer, count);
}

SHORT IsamWriteFile(SHORT slot, DWORD offset, const void* buffer, WORD count) {
  if (IsamGetHandle(slot)) return IsamResult();
  if (!(g_table[slot]->mode & kIsamWrite)) return IsamSetError(kIoAccessRefused);
  return IsamWriteAt(g_table[slot]->os, offset, buffer, count);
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

#include "data/store/kept_type_files.h"

#include <cstdint>
#include <cstring>
#include <mutex>

#include "data/core/sjis_bytes.h"
#include "data/engine/logical_file.h"
#include "data/server/data_file_lock.h"
#include "data/store/data_type_state.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "platform/base/threads.h"

namespace {

struct KeptFile {
  SHORT slot = kTypeNotOpen;
  DWORD thread = 0;
  // The type's lock takes, by everyone and by the keeping thread, when the file was kept.
  uint64_t allTakes = 0;
  uint64_t threadTakes = 0;
  char baseName[MAX_PATH] = {};
};

std::mutex KeptLock;
KeptFile Kept[kStoredTypeCount];

KeptFile* KeptFor(int type) {
  int index = GetTypeTableIndex(type);
  return index == kNoTypeIndex ? nullptr : &Kept[index];
}

void Close(KeptFile& kept) {
  if (kept.slot != kTypeNotOpen) IsamClose(kept.slot);
  kept.slot = kTypeNotOpen;
}

}  // namespace

SHORT KeepOrCloseTypeFile(int type, SHORT engineSlot) {
  const int16_t number = TypeLockNumber(type, kDataFileKind);
  std::unique_lock guard(KeptLock);
  KeptFile* kept = KeptFor(type);
  const IsamFile* file = IsamGetFile(engineSlot);
  uint64_t all = 0, mine = 0;
  // The counts are read while this thread still holds the lock, so that no other take can
  // come between them and the keeping.
  if (kept == nullptr || file == nullptr || !IsamIdle(engineSlot) ||
      !CountDataLockTakes(number, &all, &mine) || IsamStandby(engineSlot, true) != 0) {
    guard.unlock();
    return l_tcIfClose(engineSlot, kDataFileKind, type);
  }
  Close(*kept);
  kept->slot = engineSlot;
  kept->thread = GetCurrentThreadId();
  kept->allTakes = all;
  kept->threadTakes = mine;
  CopyTextCut(kept->baseName, file->baseName, sizeof kept->baseName);
  UnlockDBFile(number);
  return 0;
}

SHORT OpenKeptTypeFile(const char* baseName, SHORT* engineSlot, int type) {
  KeptFile taken;
  {
    std::lock_guard guard(KeptLock);
    if (KeptFile* kept = KeptFor(type); kept != nullptr && kept->slot != kTypeNotOpen) {
      taken = *kept;
      kept->slot = kTypeNotOpen;
    }
  }
  if (taken.slot != kTypeNotOpen) {
    const int16_t number = TypeLockNumber(type, kDataFileKind);
    if (!LockDBFile(number)) {
      IsamClose(taken.slot);
      return kErrorTypeLockRefused;
    }
    uint64_t all = 0, mine = 0;
    bool current = taken.thread == GetCurrentThreadId() && std::strcmp(taken.baseName, baseName) == 0 &&
                   CountDataLockTakes(number, &all, &mine) && all - taken.allTakes == mine - taken.threadTakes &&
                   IsamStandby(taken.slot, false) == 0 && IsamRewind(taken.slot) == 0;
    if (current) {
      *engineSlot = taken.slot;
      return 0;
    }
    IsamClose(taken.slot);
    UnlockDBFile(number);
  }
  return l_tcIfOpen(baseName, engineSlot, kDataFileKind, type);
}

void CloseKeptTypeFile(int type) {
  std::lock_guard guard(KeptLock);
  if (KeptFile* kept = KeptFor(type)) Close(*kept);
}

void CloseKeptTypeFiles() {
  std::lock_guard guard(KeptLock);
  for (KeptFile& kept : Kept) Close(kept);
}

SHORT KeptTypeFileSlot(int type) {
  std::lock_guard guard(KeptLock);
  const KeptFile* kept = KeptFor(type);
  return kept != nullptr ? kept->slot : kTypeNotOpen;
}

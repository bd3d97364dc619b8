#include "data/server/data_file_lock.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "platform/base/file_mapping.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"

namespace {

constexpr int kWaits = 3;
constexpr DWORD kWait = 500;

struct LockSlot {
  int16_t number;
  HANDLE handles[kLockNesting];
  HANDLE mappings[kLockNesting];  // keep the owner record alive while the take lasts
  int32_t depth;
};

std::mutex TableLock;
LockSlot Slots[kLockTableSlots];
LockOwnerInfo LastOwner;

void MutexName(int16_t number, char* name) {
  std::snprintf(name, 64, "LOCK%.5s.%d", Library().extension1, number);
}

void MappingName(int16_t number, char* name) {
  std::snprintf(name, 64, "MAP%.5s.%d", Library().extension1, number);
}

// The slot serving a number, else the first free one; null when a take has no room.
LockSlot* SlotFor(int16_t number) {
  LockSlot* free = nullptr;
  for (LockSlot& slot : Slots) {
    if (slot.depth > 0 && slot.number == number) return slot.depth < kLockNesting ? &slot : nullptr;
    if (slot.depth == 0 && free == nullptr) free = &slot;
  }
  return free;
}

// Updates the owner record for a take (+1) or a release (-1) through `mapping`, opening or
// creating it for a take; false when it cannot be had.
bool UpdateOwner(int16_t number, int change, HANDLE* mapping) {
  if (*mapping == 0) {
    char name[64];
    MappingName(number, name);
    *mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name);
    if (*mapping == 0)
      *mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                    sizeof(LockOwnerInfo), name);
    if (*mapping == 0) return false;
  }
  auto* info = static_cast<LockOwnerInfo*>(MapViewOfFile(*mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LockOwnerInfo)));
  if (info == nullptr) return false;
  info->tickCount = GetTickCount();
  if (change > 0) {
    info->userId = GetCurrentUserID();
    info->threadId = GetCurrentThreadId();
  }
  info->lockCount += change;
  std::memcpy(&LastOwner, info, sizeof LastOwner);
  UnmapViewOfFile(info);
  return true;
}

BOOL Fail() {
  SetFileError(IsClientNetMode() ? kLockFailedClient : kLockFailedServer);
  return FALSE;
}

}  // namespace

BOOL LockDBFile(int16_t number) {
  std::lock_guard guard(TableLock);
  LockSlot* slot = SlotFor(number);
  if (slot == nullptr) return Fail();
  char name[64];
  MutexName(number, name);
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, name);
  if (mutex == 0) mutex = CreateMutexA(nullptr, FALSE, name);
  if (mutex == 0) return Fail();
  bool taken = false;
  for (int wait = 0; wait < kWaits && !taken; ++wait) {
    DWORD result = WaitForSingleObject(mutex, kWait);
    // A holder that ended without releasing leaves the mutex abandoned: it is ours now.
    taken = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  }
  if (!taken) {
    CloseHandle(mutex);
    return Fail();
  }
  HANDLE mapping = 0;
  if (!UpdateOwner(number, +1, &mapping)) {
    if (mapping != 0) CloseHandle(mapping);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return Fail();
  }
  slot->number = number;
  slot->mappings[slot->depth] = mapping;
  slot->handles[slot->depth++] = mutex;
  return TRUE;
}

void UnlockDBFile(int16_t number) {
  std::lock_guard guard(TableLock);
  LockSlot* slot = nullptr;
  for (LockSlot& candidate : Slots)
    if (candidate.depth > 0 && candidate.number == number) slot = &candidate;
  if (slot == nullptr) {
    SetFileError(kLockNotHeld);
    return;
  }
  HANDLE mutex = slot->handles[slot->depth - 1];
  HANDLE mapping = slot->mappings[slot->depth - 1];
  UpdateOwner(number, -1, &mapping);
  if (mapping != 0) CloseHandle(mapping);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
  --slot->depth;
  slot->handles[slot->depth] = slot->mappings[slot->depth] = 0;
}

void GetLockUser(char* buffer) {
  std::lock_guard guard(TableLock);
  std::memcpy(buffer, LastOwner.userName, sizeof LastOwner.userName);
  // The name comes from another program: it always ends inside its field.
  buffer[sizeof LastOwner.userName - 1] = '\0';
}

LockOwnerInfo LastLockOwnerInfo() {
  std::lock_guard guard(TableLock);
  return LastOwner;
}

#include "data/server/data_file_lock.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "platform/base/file_mapping.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"

namespace {

constexpr int kWaits = 3;
constexpr DWORD kWait = 500;

// The mutex and owner record of one lock name, kept open by this process once used. Opening
// and closing them costs a dozen system calls each, several times per record call; held open,
// a take is a wait on the mutex and an update of the record. Holding them changes nothing
// another process sees: the mutex is taken and released as before, and the owner record is
// still updated at every take and release (it only no longer vanishes between takes).
struct ResidentLock {
  HANDLE mutex = 0;
  HANDLE mapping = 0;
  LockOwnerInfo* info = nullptr;
};

struct LockSlot {
  int16_t number;
  ResidentLock* takes[kLockNesting];  // the objects of each nested take, in order
  int32_t depth;
};

// The count of takes per lock number of one data file, shared by the processes that use it:
// a named mapping ("TAKES" + prefix) that this process keeps once made, so that it never
// vanishes and starts again at 0 under a cache that remembers a count.
constexpr int kCountedLocks = 512;
struct TakeCounts {
  uint64_t takes[kCountedLocks];
};

std::mutex TableLock;
LockSlot Slots[kLockTableSlots];
LockOwnerInfo LastOwner;
std::map<std::string, ResidentLock> Resident;  // by mutex name
char ResidentPrefix[sizeof Library().extension1];
std::string ResidentFolder;  // where the named objects kept lie
HANDLE CountsMapping = 0;
TakeCounts* Counts = nullptr;
// How often this process has let go of the counts for others (another prefix or folder): a
// count read from the new ones may have been read from the old ones, so it is reported with
// this number in its upper bits, and no count remembered from before ever matches again.
uint64_t CountsGeneration = 0;
constexpr int kGenerationShift = 40;
// The calling thread's takes, kept on the heap: a large thread-local block would keep the
// library from being loaded by name once a program runs.
thread_local std::vector<uint64_t> MyTakes;

bool IsCounted(int16_t number) { return number >= 0 && number < kCountedLocks; }

uint64_t& MyTakeCount(int16_t number) {
  if (MyTakes.empty()) MyTakes.resize(kCountedLocks);
  return MyTakes[number];
}

// The counts of the current prefix, opened or made on first use; null when they cannot be had.
TakeCounts* CurrentCounts() {
  if (Counts != nullptr) return Counts;
  char name[64];
  std::snprintf(name, sizeof name, "TAKES%.5s", Library().extension1);
  CountsMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                     sizeof(TakeCounts), name);
  if (CountsMapping == 0) return nullptr;
  Counts = static_cast<TakeCounts*>(MapViewOfFile(CountsMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TakeCounts)));
  if (Counts == nullptr) {
    CloseHandle(CountsMapping);
    CountsMapping = 0;
  }
  return Counts;
}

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

bool IsHeld(const ResidentLock* lock) {
  for (const LockSlot& slot : Slots)
    for (int i = 0; i < slot.depth; ++i)
      if (slot.takes[i] == lock) return true;
  return false;
}

void CloseResident(ResidentLock& lock) {
  if (lock.info != nullptr) UnmapViewOfFile(lock.info);
  if (lock.mapping != 0) CloseHandle(lock.mapping);
  if (lock.mutex != 0) CloseHandle(lock.mutex);
  lock = ResidentLock{};
}

// The names follow the open data file's prefix, and the objects the runtime folder the
// environment names (a process that is given another one, as tests are, meets the other
// processes there): when either changes, the objects kept that no take still holds are let go.
void FollowPrefix() {
  const char* prefix = Library().extension1;
  std::string folder = RuntimeFolderPath();
  if (std::strncmp(prefix, ResidentPrefix, sizeof ResidentPrefix) == 0 && folder == ResidentFolder) return;
  for (auto it = Resident.begin(); it != Resident.end();) {
    if (IsHeld(&it->second)) {
      ++it;
      continue;
    }
    CloseResident(it->second);
    it = Resident.erase(it);
  }
  if (Counts != nullptr) UnmapViewOfFile(Counts);
  if (CountsMapping != 0) CloseHandle(CountsMapping);
  Counts = nullptr;
  CountsMapping = 0;
  ++CountsGeneration;
  std::snprintf(ResidentPrefix, sizeof ResidentPrefix, "%s", prefix);
  ResidentFolder = std::move(folder);
}

// The objects of a number under the current prefix, with the mutex opened or created on first
// use; null when there is no mutex.
ResidentLock* ResidentFor(int16_t number) {
  // Found by name once per prefix and folder: every take asks, and the map's entries stay
  // where they are until FollowPrefix lets them go, which starts a new generation.
  static ResidentLock* known[kCountedLocks];
  static uint64_t knownGeneration[kCountedLocks];
  if (IsCounted(number) && known[number] != nullptr && knownGeneration[number] == CountsGeneration)
    return known[number];
  char name[64];
  MutexName(number, name);
  auto [it, added] = Resident.try_emplace(name);
  ResidentLock& lock = it->second;
  if (lock.mutex == 0) lock.mutex = OpenMutexA(SYNCHRONIZE, FALSE, name);
  if (lock.mutex == 0) lock.mutex = CreateMutexA(nullptr, FALSE, name);
  if (lock.mutex != 0) {
    if (IsCounted(number)) {
      known[number] = &lock;
      knownGeneration[number] = CountsGeneration;
    }
    return &lock;
  }
  Resident.erase(it);
  return nullptr;
}

// The owner record of a lock, opened or created and mapped on first use.
LockOwnerInfo* OwnerInfo(int16_t number, ResidentLock& lock) {
  if (lock.info != nullptr) return lock.info;
  char name[64];
  MappingName(number, name);
  if (lock.mapping == 0) lock.mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name);
  if (lock.mapping == 0)
    lock.mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                      sizeof(LockOwnerInfo), name);
  if (lock.mapping == 0) return nullptr;
  lock.info = static_cast<LockOwnerInfo*>(MapViewOfFile(lock.mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LockOwnerInfo)));
  return lock.info;
}

// Updates the owner record for a take (+1) or a release (-1); false when it cannot be had.
bool UpdateOwner(LockOwnerInfo* info, int change) {
  if (info == nullptr) return false;
  info->tickCount = GetTickCount();
  if (change > 0) {
    info->userId = GetCurrentUserID();
    info->threadId = GetCurrentThreadId();
  }
  info->lockCount += change;
  std::memcpy(&LastOwner, info, sizeof LastOwner);
  return true;
}

BOOL Fail() {
  SetFileError(IsClientNetMode() ? kLockFailedClient : kLockFailedServer);
  return FALSE;
}

}  // namespace

BOOL LockDBFile(int16_t number) {
  std::lock_guard guard(TableLock);
  FollowPrefix();
  LockSlot* slot = SlotFor(number);
  if (slot == nullptr) return Fail();
  ResidentLock* lock = ResidentFor(number);
  if (lock == nullptr) return Fail();
  HANDLE mutex = lock->mutex;
  bool taken = false;
  for (int wait = 0; wait < kWaits && !taken; ++wait) {
    DWORD result = WaitForSingleObject(mutex, kWait);
    // A holder that ended without releasing leaves the mutex abandoned: it is ours now.
    taken = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  }
  if (!taken) return Fail();
  // Without its count a take could change what another process keeps: it is refused, as one
  // without its owner record is.
  TakeCounts* counts = CurrentCounts();
  if (counts == nullptr || !UpdateOwner(OwnerInfo(number, *lock), +1)) {
    ReleaseMutex(mutex);
    return Fail();
  }
  slot->number = number;
  slot->takes[slot->depth++] = lock;
  // Counted before the taker touches anything the lock guards.
  if (IsCounted(number)) {
    __atomic_fetch_add(&counts->takes[number], 1, __ATOMIC_SEQ_CST);
    ++MyTakeCount(number);
  }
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
  ResidentLock* lock = slot->takes[slot->depth - 1];
  UpdateOwner(lock->info, -1);
  ReleaseMutex(lock->mutex);
  --slot->depth;
  slot->takes[slot->depth] = nullptr;
}

void GetLockUser(char* buffer) {
  std::lock_guard guard(TableLock);
  std::memcpy(buffer, LastOwner.userName, sizeof LastOwner.userName);
  // The name comes from another program: it always ends inside its field.
  buffer[sizeof LastOwner.userName - 1] = '\0';
}

bool HoldDataFileCounts() {
  std::lock_guard guard(TableLock);
  FollowPrefix();
  return CurrentCounts() != nullptr;
}

bool CountDataLockTakes(int16_t number, uint64_t* all, uint64_t* mine) {
  std::lock_guard guard(TableLock);
  FollowPrefix();
  TakeCounts* counts = CurrentCounts();
  if (counts == nullptr || !IsCounted(number)) return false;
  *all = (CountsGeneration << kGenerationShift) + __atomic_load_n(&counts->takes[number], __ATOMIC_SEQ_CST);
  *mine = MyTakeCount(number);
  return true;
}

LockOwnerInfo LastLockOwnerInfo() {
  std::lock_guard guard(TableLock);
  return LastOwner;
}

#include "data/server/shared_key_counters.h"

#include <mutex>

#include "data/server/shared_data_block.h"
#include "data/settings/data_prefs.h"

namespace {

constexpr size_t kCounterCount = sizeof(DataPrefs::keyCounters) / sizeof(DWORD);

std::mutex BlockLock;
SharedDataBlock Kept("KEYS", kCounterCount * sizeof(DWORD));

}  // namespace

DWORD* SharedKeyBlock(bool* failed) {
  std::lock_guard guard(BlockLock);
  return static_cast<DWORD*>(Kept.View(failed));
}

bool HoldSharedKeyCounters() {
  bool failed = false;
  SharedKeyBlock(&failed);
  return !failed;
}

bool RaiseToSharedKeyCounters(DataPrefs* prefs) {
  bool failed = false;
  DWORD* block = SharedKeyBlock(&failed);
  if (block == nullptr || prefs == nullptr) return !failed;
  for (size_t n = 0; n < kCounterCount; ++n) {
    DWORD shared = __atomic_load_n(&block[n], __ATOMIC_ACQUIRE);
    if (shared > prefs->keyCounters[n]) prefs->keyCounters[n] = shared;
  }
  return true;
}

void ForgetSharedKeyCounters() {
  std::lock_guard guard(BlockLock);
  Kept.LetGo();
}

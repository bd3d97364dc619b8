#include "data/server/shared_key_counters.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/settings/data_prefs.h"
#include "platform/base/file_mapping.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

constexpr size_t kCounterCount = sizeof(DataPrefs::keyCounters) / sizeof(DWORD);
constexpr DWORD kBlockSize = kCounterCount * sizeof(DWORD);

// The block this process keeps, with the prefix and runtime folder it belongs to: named
// objects of another folder are another set, as those of another prefix are.
struct KeptBlock {
  HANDLE mapping = 0;
  DWORD* counters = nullptr;
  std::string prefix;
  std::string folder;
};

std::mutex BlockLock;
KeptBlock Kept;

void LetGo() {
  if (Kept.counters != nullptr) UnmapViewOfFile(Kept.counters);
  if (Kept.mapping != 0) CloseHandle(Kept.mapping);
  Kept = KeptBlock{};
}

void StoreSystemError() {
  DWORD error = GetLastError();
  SetFileError(error != 0 ? static_cast<int32_t>(error) : static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
}

}  // namespace

DWORD* SharedKeyBlock(bool* failed) {
  *failed = false;
  const char* prefix = Library().extension1;
  if (prefix[0] == '\0') return nullptr;
  std::lock_guard guard(BlockLock);
  std::string folder = RuntimeFolderPath();
  if (Kept.counters != nullptr && Kept.prefix == prefix && Kept.folder == folder) return Kept.counters;
  LetGo();
  char name[64];
  std::snprintf(name, sizeof name, "KEYS%.5s", prefix);
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, kBlockSize, name);
  // A view of the whole block fails on a block that another made shorter.
  auto* counters = mapping != 0 ? static_cast<DWORD*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kBlockSize)) : nullptr;
  if (counters == nullptr) {
    StoreSystemError();
    if (mapping != 0) CloseHandle(mapping);
    *failed = true;
    return nullptr;
  }
  Kept = KeptBlock{mapping, counters, prefix, std::move(folder)};
  return counters;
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
  LetGo();
}

#include "data/server/shared_key_counters.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/data_file_lock.h"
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

// The block of the open data file, opened or made on first use; null when it cannot be had.
DWORD* CurrentBlock(const char* prefix) {
  std::lock_guard guard(BlockLock);
  std::string folder = RuntimeFolderPath();
  if (Kept.counters != nullptr && Kept.prefix == prefix && Kept.folder == folder) return Kept.counters;
  LetGo();
  char name[64];
  std::snprintf(name, sizeof name, "KEYS%.5s", prefix);
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, kBlockSize, name);
  if (mapping == 0) return nullptr;
  // A view of the whole block fails on a block made shorter than ours.
  auto* counters = static_cast<DWORD*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kBlockSize));
  if (counters == nullptr) {
    CloseHandle(mapping);
    return nullptr;
  }
  Kept = KeptBlock{mapping, counters, prefix, std::move(folder)};
  return counters;
}

}  // namespace

SharedKeyCounters::SharedKeyCounters(DataPrefs* prefs) {
  const char* prefix = Library().extension1;
  if (prefs == nullptr || prefix[0] == '\0') return;
  if (!LockDBFile(kKeyCounterLock)) {
    held_ = false;
    return;
  }
  locked_ = true;
  block_ = CurrentBlock(prefix);
  if (block_ == nullptr) {
    DWORD error = GetLastError();
    SetFileError(error != 0 ? static_cast<int32_t>(error) : static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
    held_ = false;
    return;
  }
  prefs_ = prefs;
  for (size_t n = 0; n < kCounterCount; ++n)
    if (block_[n] > prefs->keyCounters[n]) prefs->keyCounters[n] = block_[n];
}

SharedKeyCounters::~SharedKeyCounters() {
  if (locked_) UnlockDBFile(kKeyCounterLock);
}

void SharedKeyCounters::Publish() {
  if (prefs_ == nullptr) return;
  for (size_t n = 0; n < kCounterCount; ++n)
    if (prefs_->keyCounters[n] > block_[n]) block_[n] = prefs_->keyCounters[n];
}

void ForgetSharedKeyCounters() {
  std::lock_guard guard(BlockLock);
  LetGo();
}

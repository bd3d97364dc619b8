#include "data/server/shared_data_block.h"

#include <cstdio>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "platform/base/file_mapping.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

namespace {

void StoreSystemError() {
  DWORD error = GetLastError();
  SetFileError(static_cast<int32_t>(error != 0 ? error : ERROR_NOT_ENOUGH_MEMORY));
}

}  // namespace

void* SharedDataBlock::View(bool* failed) {
  *failed = false;
  const char* prefix = Library().extension1;
  if (prefix[0] == '\0') return nullptr;
  std::string folder = RuntimeFolderPath();
  if (view_ != nullptr && prefix_ == prefix && folder_ == folder) return view_;
  LetGo();
  char name[64];
  HANDLE lock = 0;
  if (lockTag_ != nullptr) {
    std::snprintf(name, sizeof name, "%s%.5s", lockTag_, prefix);
    lock = CreateMutexA(nullptr, FALSE, name);
  }
  std::snprintf(name, sizeof name, "%s%.5s", tag_, prefix);
  HANDLE mapping = lockTag_ == nullptr || lock != 0
                       ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, size_, name)
                       : 0;
  // A view of the whole block fails on a block that another made shorter.
  void* view = mapping != 0 ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size_) : nullptr;
  if (view == nullptr) {
    StoreSystemError();
    if (mapping != 0) CloseHandle(mapping);
    if (lock != 0) CloseHandle(lock);
    *failed = true;
    return nullptr;
  }
  mapping_ = mapping;
  lock_ = lock;
  view_ = view;
  prefix_ = prefix;
  folder_ = std::move(folder);
  return view_;
}

void SharedDataBlock::LetGo() {
  if (view_ != nullptr) UnmapViewOfFile(view_);
  if (mapping_ != 0) CloseHandle(mapping_);
  if (lock_ != 0) CloseHandle(lock_);
  mapping_ = lock_ = 0;
  view_ = nullptr;
  prefix_.clear();
  folder_.clear();
}

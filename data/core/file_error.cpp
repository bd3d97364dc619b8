#include "data/core/file_error.h"

#include <atomic>

namespace {
// Process-wide like the rest of a call's state; atomic only so that threads never tear it.
std::atomic<int32_t> FileError{0};
}  // namespace

int32_t GetFileError() { return FileError.load(std::memory_order_relaxed); }

void SetFileError(int32_t code) {
  int32_t none = 0;
  FileError.compare_exchange_strong(none, code, std::memory_order_relaxed);
}

void ReplaceFileError(int32_t code) { FileError.store(code, std::memory_order_relaxed); }

void ClearFileError() { FileError.store(0, std::memory_order_relaxed); }

#include "data/settings/prefs_record_calls.h"

#include "data/core/file_error.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

bool PrefsFileNamed(const char* fileName) {
  ClearFileError();
  if (fileName != nullptr) return true;
  SetFileError(static_cast<int32_t>(ERROR_FILE_NOT_FOUND));
  return false;
}

HGLOBAL NewPrefsRecordBlock(size_t size) {
  HGLOBAL block = GlobalAlloc(GHND, size);
  if (block == 0) SetFileError(static_cast<int32_t>(GetLastError()));
  return block;
}

void* LockPrefsRecord(HGLOBAL record, void* current) {
  void* prefs = record != 0 ? GlobalLock(record) : current;
  if (prefs == nullptr) SetFileError(static_cast<int32_t>(record != 0 ? GetLastError() : ERROR_INVALID_HANDLE));
  return prefs;
}

#include "data/store/find_range.h"

#include "data/core/file_error.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"

namespace {

int EngineFailure() {
  SetFileError(IsamErrorCode());
  return 0;
}

}  // namespace

int SetFindRange(SHORT slot, const char* keyName, const void* startImage, const void* endImage) {
  if (keyName == nullptr || startImage == nullptr || endImage == nullptr) return 0;
  if (IsamGetFile(slot) == nullptr) return EngineFailure();
  SHORT keyNumber;
  if (IsamFindKeyName(keyName, &keyNumber) != 0 || IsamSelectKey(keyNumber) != 0 ||
      IsamSetStartKey(startImage) != 0 || IsamSetEndKey(endImage) != 0)
    return EngineFailure();
  return 1;
}

int ClearFindRange(SHORT slot) {
  if (IsamGetFile(slot) == nullptr || IsamClearStartKey() != 0 || IsamClearEndKey() != 0)
    return EngineFailure();
  return 1;
}

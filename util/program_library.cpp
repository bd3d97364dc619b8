/*
 * Turns a bare file name into a path in the program's folder and checks for or loads the library
 * there. ProgramFolderFile returns an empty path for a name it refuses, and both callers stop on
 * that before reaching the loader.
 */
#include "util/program_library.h"

#include <algorithm>
#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/last_error.h"
#include "platform/base/locked_block.h"
#include "platform/base/folders.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"

std::string ProgramFolderFile(const char* file) {
  if (file == nullptr || *file == '\0' || std::strcmp(file, ".") == 0 || std::strcmp(file, "..") == 0) return {};
  if (std::strpbrk(file, "/\\:") != nullptr) return {};
  return SystemPath(ProgramFolder()) + "/" + file;
}

bool ProgramLibraryExists(const char* file) {
  const std::string path = ProgramFolderFile(file);
  return !path.empty() && LibraryFileExists(path.c_str());
}

HMODULE LoadProgramLibrary(const char* file) {
  const std::string path = ProgramFolderFile(file);
  if (path.empty()) {
    // The loader is not called on this path, so the error is set by hand; a caller asking for the
    // last error would otherwise see an older one.
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return LoadLibraryA(path.c_str());
}

bool FunctionModuleInstalled(uint16_t functionType) {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr) return false;
  LockedBlock<const FunctionDefRecord> records(prefs->functions);
  if (records.data() == nullptr) return false;
  const size_t count = std::min<size_t>(prefs->functionCount, records.size());
  for (size_t i = 0; i < count; ++i) {
    FunctionDefRecord record;
    std::memcpy(&record, &records[i], sizeof record);
    if (record.functionType != functionType) continue;
    const std::string file(record.fileName, strnlen(record.fileName, sizeof record.fileName));
    // A missing library does not end the search, as a later record of the same type may name one
    // that is there.
    if (ProgramLibraryExists(file.c_str())) return true;
  }
  return false;
}

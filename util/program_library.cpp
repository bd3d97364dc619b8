#include "util/program_library.h"

#include <cstring>

#include "platform/base/last_error.h"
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
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return LoadLibraryA(path.c_str());
}

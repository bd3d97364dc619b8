/*
 * Splits ENOENT into the two Win32 errors by looking for the parent folder, and leaves other errno
 * values except EFBIG to ErrorFromErrno.
 */
#include "platform/base/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/base/last_error.h"

DWORD MissingPathError(const std::string& nativePath) {
  // Trailing slashes go first, so that the parent of "/a/b/" is "/a" and not "/a/b".
  std::string folder = nativePath;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;  // relative to the current folder
  // For "/a" the slash is at 0 and the root itself is kept.
  folder.resize(slash == 0 ? 1 : slash);
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ERROR_FILE_NOT_FOUND
                                                               : ERROR_PATH_NOT_FOUND;
}

DWORD FileErrorFromErrno(int errnoValue, const std::string& nativePath) {
  if (errnoValue == ENOENT) {
    return nativePath.empty() ? ERROR_PATH_NOT_FOUND : MissingPathError(nativePath);
  }
  if (errnoValue == EFBIG) return ERROR_DISK_FULL;
  return ErrorFromErrno(errnoValue);
}

BOOL FailWithFileErrno(const std::string& nativePath) {
  // errno is read before the stat in MissingPathError can overwrite it.
  return FailWith(FileErrorFromErrno(errno, nativePath));
}

// Creating and removing folders.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/file_errors.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (path == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  std::string native = NativePath(path);
  if (FileFault fault = CheckFileFault(FileOperation::CreateDirectory, native); fault.error != 0) {
    return FailWith(fault.error);
  }
  if (native.empty()) return FailWith(ERROR_PATH_NOT_FOUND);
  if (mkdir(native.c_str(), 0777) != 0) {
    if (errno == EEXIST) return FailWith(ERROR_ALREADY_EXISTS);
    if (errno == ENOENT) return FailWith(ERROR_PATH_NOT_FOUND);
    return FailWithErrno();
  }
  return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path) {
  if (path == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  std::string native = NativePath(path);
  if (FileFault fault = CheckFileFault(FileOperation::RemoveDirectory, native); fault.error != 0) {
    return FailWith(fault.error);
  }
  if (native.empty()) return FailWith(ERROR_PATH_NOT_FOUND);
  if (rmdir(native.c_str()) != 0) {
    if (errno == ENOTEMPTY || errno == EEXIST) return FailWith(ERROR_DIR_NOT_EMPTY);
    if (errno == ENOTDIR) {
      struct stat st;
      // Only the last component being a file makes this "not a folder".
      if (stat(native.c_str(), &st) == 0) return FailWith(ERROR_DIRECTORY);
    }
    return FailWithFileErrno(native);
  }
  return TRUE;
}

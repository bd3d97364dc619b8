// File attributes over the mode bits: read-only is a file without write permission.
#include <sys/stat.h>

#include "platform/base/file_attributes.h"
#include "platform/base/file_errors.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

DWORD FileAttributesOf(const struct stat& st) {
  DWORD attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // Only the owner's bit counts: mode 0644 gives NORMAL, 0444 gives READONLY, even if the group
  // may write.
  if ((st.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

DWORD GetFileAttributesA(LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  std::string path = NativePath(name);
  if (FileFault fault = CheckFileFault(FileOperation::GetAttributes, path); fault.error != 0) {
    SetLastError(fault.error);
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) {
    FailWithFileErrno(path);
    return INVALID_FILE_ATTRIBUTES;
  }
  return FileAttributesOf(st);
}

// Only the READONLY bit is acted on; other attributes are accepted and have no effect.
BOOL SetFileAttributesA(LPCSTR name, DWORD attributes) {
  if (name == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  std::string path = NativePath(name);
  if (FileFault fault = CheckFileFault(FileOperation::SetAttributes, path); fault.error != 0) {
    return FailWith(fault.error);
  }
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return FailWithFileErrno(path);
  // Folders keep their permissions: read-only on a folder does not stop changes inside it.
  if (S_ISDIR(st.st_mode)) return TRUE;
  // Drops the file type bits and keeps the permissions with the set-id and sticky bits, so that
  // chmod does not lose them.
  mode_t mode = st.st_mode & 07777;
  // Read-only takes write permission from everyone (0664 becomes 0444); clearing it gives it back
  // to the owner alone (0444 becomes 0644).
  mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
  // Without a change chmod is skipped, so a request that is already met succeeds even on a file
  // the user does not own.
  if (mode != (st.st_mode & 07777) && chmod(path.c_str(), mode) != 0) {
    return FailWithFileErrno(path);
  }
  return TRUE;
}

#include "platform/base/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/base/file_errors.h"
#include "platform/base/file_object.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

namespace {

constexpr mode_t kUsersAlone = 0600;

}  // namespace

BOOL IsFileOfThisUser(LPCSTR name) {
  if (name == nullptr || name[0] == '\0') return FALSE;
  struct stat st;
  return lstat(NativePath(name).c_str(), &st) == 0 && st.st_uid == geteuid() ? TRUE : FALSE;
}

BOOL IsFileSafeToRun(LPCSTR name) {
  if (name == nullptr || name[0] == '\0') return FALSE;
  std::string path = NativePath(name);
  struct stat file;
  if (lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return FALSE;
  auto trusted = [](const struct stat& st) { return st.st_uid == geteuid() || st.st_uid == 0; };
  if (!trusted(file) || (file.st_mode & (S_IWGRP | S_IWOTH)) != 0) return FALSE;
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat holder;
  if (stat(folder.c_str(), &holder) != 0 || !S_ISDIR(holder.st_mode) || !trusted(holder)) return FALSE;
  return (holder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (holder.st_mode & S_ISVTX) != 0 ? TRUE : FALSE;
}

BOOL TakeFileAccessOf(HANDLE file, LPCSTR model) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  struct stat old;
  bool found = model != nullptr && model[0] != '\0' && lstat(NativePath(model).c_str(), &old) == 0 &&
               S_ISREG(old.st_mode);
  if (found && fchown(object->fd(), static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
  }
  // The permission bits only: set-user and set-group bits are no data file's.
  if (fchmod(object->fd(), found ? old.st_mode & 0777 : kUsersAlone) != 0) {
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

#include <sys/stat.h>

#include <mutex>

#include "platform/base/file_object.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/share_modes.h"

BOOL SetFileStandby(HANDLE file, BOOL standby) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  std::lock_guard guard(object->lock);
  bool wanted = standby != FALSE;
  if (object->standby == wanted) return TRUE;
  if (wanted) {
    // A lock held while standing aside would keep others off a range nobody uses.
    if (!object->lockedRanges.empty()) {
      SetLastError(ERROR_LOCK_VIOLATION);
      return FALSE;
    }
    ReleaseShareMode(object->fd());
    object->standby = true;
    return TRUE;
  }
  DWORD error = ResumeShareMode(object->fd(), object->writableDescription(), object->access(), object->shareMode());
  if (error != 0) {
    SetLastError(error);
    return FALSE;
  }
  object->standby = false;
  return TRUE;
}

BOOL IsFileStillNamed(HANDLE file) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  struct stat named;
  if (stat(object->path().c_str(), &named) != 0) return FALSE;
  return object->device() == static_cast<ULONGLONG>(named.st_dev) &&
                 object->inode() == static_cast<ULONGLONG>(named.st_ino)
             ? TRUE
             : FALSE;
}

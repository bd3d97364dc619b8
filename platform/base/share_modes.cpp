#include "platform/base/share_modes.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/base/files.h"
#include "platform/base/last_error.h"

namespace {

enum Mark : off_t {
  kGuard = 0,
  kHasRead,
  kHasWrite,
  kDeniesRead,
  kDeniesWrite,
  kDeniesDelete,
};

flock Range(short type, off_t mark) {
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kReservedLockBase + mark;
  lock.l_len = 1;
  return lock;
}

bool SetLock(int fd, short type, off_t mark, bool wait) {
  flock lock = Range(type, mark);
  for (;;) {
    if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// True when another description holds the mark.
bool OthersHold(int fd, off_t mark) {
  flock lock = Range(F_WRLCK, mark);
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return true;  // cannot tell: assume the worst
  return lock.l_type != F_UNLCK;
}

bool Conflicts(int fd, bool reads, bool writes, bool deniesRead, bool deniesWrite) {
  return (reads && OthersHold(fd, kDeniesRead)) || (writes && OthersHold(fd, kDeniesWrite)) ||
         (deniesRead && OthersHold(fd, kHasRead)) || (deniesWrite && OthersHold(fd, kHasWrite));
}

}  // namespace

ShareModeGuard::ShareModeGuard(int fd, bool writableDescription) : fd_(fd) {
  // A read-only description can only take the guard shared; such holders mark first and check
  // afterwards, so two of them may both refuse but never both pass a conflict.
  held_ = SetLock(fd, writableDescription ? F_WRLCK : F_RDLCK, kGuard, true);
}

ShareModeGuard::~ShareModeGuard() {
  if (held_) SetLock(fd_, F_UNLCK, kGuard, false);
}

DWORD AcquireShareMode(int fd, bool writableDescription, DWORD access, DWORD shareMode) {
  bool reads = (access & GENERIC_READ) != 0;
  bool writes = (access & GENERIC_WRITE) != 0;
  bool deniesRead = (shareMode & FILE_SHARE_READ) == 0;
  bool deniesWrite = (shareMode & FILE_SHARE_WRITE) == 0;
  bool deniesDelete = (shareMode & FILE_SHARE_DELETE) == 0;
  ShareModeGuard guard(fd, writableDescription);
  if (!guard.held()) return LocksUnsupported(errno) ? 0 : LockErrorFromErrno(errno);
  if (writableDescription && Conflicts(fd, reads, writes, deniesRead, deniesWrite)) {
    return ERROR_SHARING_VIOLATION;
  }
  bool marked = (!reads || SetLock(fd, F_RDLCK, kHasRead, false)) &&
                (!writes || SetLock(fd, F_RDLCK, kHasWrite, false)) &&
                (!deniesRead || SetLock(fd, F_RDLCK, kDeniesRead, false)) &&
                (!deniesWrite || SetLock(fd, F_RDLCK, kDeniesWrite, false)) &&
                (!deniesDelete || SetLock(fd, F_RDLCK, kDeniesDelete, false));
  DWORD error = marked ? 0 : LockErrorFromErrno(errno);
  if (error == 0 && !writableDescription && Conflicts(fd, reads, writes, deniesRead, deniesWrite)) {
    error = ERROR_SHARING_VIOLATION;
  }
  if (error != 0) {
    flock all = Range(F_UNLCK, kHasRead);
    all.l_len = kDeniesDelete - kHasRead + 1;
    fcntl(fd, F_OFD_SETLK, &all);
  }
  return error;
}

DWORD LockErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case EAGAIN:
    case EACCES: return ERROR_LOCK_VIOLATION;
    case ENOLCK: return ERROR_SHARING_BUFFER_EXCEEDED;
    default: return LocksUnsupported(errnoValue) ? ERROR_NOT_SUPPORTED : ErrorFromErrno(errnoValue);
  }
}

bool LocksUnsupported(int errnoValue) {
  return errnoValue == EINVAL || errnoValue == EOPNOTSUPP || errnoValue == ENOSYS;
}

bool OthersDenyDelete(int fd) { return OthersHold(fd, kDeniesDelete); }

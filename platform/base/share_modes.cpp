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

flock Range(short type, off_t mark, off_t count = 1) {
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kReservedLockBase + mark;
  lock.l_len = count;
  return lock;
}

// Takes (or with F_UNLCK gives back) `count` marks from `mark` on.
bool SetLock(int fd, short type, off_t mark, bool wait, off_t count = 1) {
  flock lock = Range(type, mark, count);
  for (;;) {
    if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// True when another description holds one of `count` marks from `mark` on.
bool OthersHold(int fd, off_t mark, off_t count = 1) {
  flock lock = Range(F_WRLCK, mark, count);
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return true;  // cannot tell: assume the worst
  return lock.l_type != F_UNLCK;
}

// Tests the marks a pair of wishes meets (`first` for the first wish, the next mark for the
// second); a pair of adjacent marks wished both is asked in one question.
bool OthersHoldPair(int fd, bool first, bool second, off_t firstMark) {
  if (first && second) return OthersHold(fd, firstMark, 2);
  return (first && OthersHold(fd, firstMark)) || (second && OthersHold(fd, firstMark + 1));
}

bool SetPair(int fd, bool first, bool second, off_t firstMark) {
  if (first && second) return SetLock(fd, F_RDLCK, firstMark, false, 2);
  return (!first || SetLock(fd, F_RDLCK, firstMark, false)) && (!second || SetLock(fd, F_RDLCK, firstMark + 1, false));
}

static_assert(kHasWrite == kHasRead + 1 && kDeniesWrite == kDeniesRead + 1);

bool Conflicts(int fd, bool reads, bool writes, bool deniesRead, bool deniesWrite) {
  return OthersHoldPair(fd, reads, writes, kDeniesRead) || OthersHoldPair(fd, deniesRead, deniesWrite, kHasRead);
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
  bool marked = SetPair(fd, reads, writes, kHasRead) && SetPair(fd, deniesRead, deniesWrite, kDeniesRead) &&
                (!deniesDelete || SetLock(fd, F_RDLCK, kDeniesDelete, false));
  DWORD error = marked ? 0 : LockErrorFromErrno(errno);
  if (error == 0 && !writableDescription && Conflicts(fd, reads, writes, deniesRead, deniesWrite)) {
    error = ERROR_SHARING_VIOLATION;
  }
  if (error != 0) ReleaseShareMode(fd);
  return error;
}

void ReleaseShareMode(int fd) { SetLock(fd, F_UNLCK, kHasRead, false, kDeniesDelete - kHasRead + 1); }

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

#include "platform/base/share_modes.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/base/files.h"
#include "platform/base/last_error.h"

namespace {

// The marks in their order on the reserved bytes. Only our own programs read them, so the
// order is free: it puts the marks a usual open takes side by side, and the refusals it must
// not meet beside the guard, so that each is one lock call.
enum Mark : off_t {
  kHasRead,
  kHasWrite,
  kDeniesDelete,
  kDeniesWrite,
  kDeniesRead,
  kGuard,
};

using Marks = unsigned;
constexpr Marks Bit(Mark mark) { return Marks(1) << mark; }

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

// Calls `step(first, count)` for each run of adjacent marks, until one returns false.
template <typename Step>
bool EachRun(Marks marks, Step step) {
  off_t mark = 0;
  while ((marks >> mark) != 0) {
    if (((marks >> mark) & 1) == 0) {
      ++mark;
      continue;
    }
    off_t end = mark;
    while (((marks >> end) & 1) != 0) ++end;
    if (!step(mark, end - mark)) return false;
    mark = end;
  }
  return true;
}

bool OthersHoldAny(int fd, Marks marks) {
  return !EachRun(marks, [fd](off_t mark, off_t count) { return !OthersHold(fd, mark, count); });
}

bool SetMarks(int fd, Marks marks) {
  return EachRun(marks, [fd](off_t mark, off_t count) { return SetLock(fd, F_RDLCK, mark, false, count); });
}

// What an open marks, and the marks of others it must not meet.
struct Wishes {
  Marks own = 0;
  Marks conflicting = 0;
};

Wishes WishesOf(DWORD access, DWORD shareMode) {
  Wishes wishes;
  auto wish = [&wishes](bool wished, Mark own, Mark conflicting) {
    if (!wished) return;
    wishes.own |= Bit(own);
    wishes.conflicting |= Bit(conflicting);
  };
  wish((access & GENERIC_READ) != 0, kHasRead, kDeniesRead);
  wish((access & GENERIC_WRITE) != 0, kHasWrite, kDeniesWrite);
  wish((shareMode & FILE_SHARE_READ) == 0, kDeniesRead, kHasRead);
  wish((shareMode & FILE_SHARE_WRITE) == 0, kDeniesWrite, kHasWrite);
  // A refused delete is checked by the delete, under the guard.
  if ((shareMode & FILE_SHARE_DELETE) == 0) wishes.own |= Bit(kDeniesDelete);
  return wishes;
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
  Wishes wishes = WishesOf(access, shareMode);
  ShareModeGuard guard(fd, writableDescription);
  if (!guard.held()) return LocksUnsupported(errno) ? 0 : LockErrorFromErrno(errno);
  if (writableDescription && OthersHoldAny(fd, wishes.conflicting)) return ERROR_SHARING_VIOLATION;
  DWORD error = SetMarks(fd, wishes.own) ? 0 : LockErrorFromErrno(errno);
  if (error == 0 && !writableDescription && OthersHoldAny(fd, wishes.conflicting)) {
    error = ERROR_SHARING_VIOLATION;
  }
  if (error != 0) ReleaseShareMode(fd);
  return error;
}

// Marks first and looks afterwards, without the guard. Every change that must stop a take-back
// happens in a way this sees, whatever the order of the lock calls:
//  - an open that checks under the guard and then marks (a writable description) either sees
//    these marks, or has checked before them; then it still holds the guard when this looks, or
//    its marks are already there;
//  - an open that marks and then checks (a read-only description, or another take-back) sees
//    these marks, or its own were there before this looks;
//  - a delete, move or replacement checks the refused deletes under the guard and changes the
//    name before giving the guard back: it sees these marks, or its guard is still held when
//    this looks, or the name has already changed, which the caller's name check that follows
//    (IsFileStillNamed) tells.
// Whatever is seen, or a lock call that fails, goes the slow way, which waits for the guard and
// tells a true refusal from a guard held for a moment.
DWORD ResumeShareMode(int fd, bool writableDescription, DWORD access, DWORD shareMode) {
  Wishes wishes = WishesOf(access, shareMode);
  if (SetMarks(fd, wishes.own) && !OthersHoldAny(fd, wishes.conflicting | Bit(kGuard))) return 0;
  ReleaseShareMode(fd);
  return AcquireShareMode(fd, writableDescription, access, shareMode);
}

void ReleaseShareMode(int fd) { SetLock(fd, F_UNLCK, kHasRead, false, kGuard - kHasRead); }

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

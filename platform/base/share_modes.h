// Share modes across the whole machine. Every open of a file marks what it does and what it
// refuses to others with shared open-file-description locks on reserved bytes far above any
// data; the marks vanish when the description closes or its process dies. Opens check and mark
// under a guard byte, so that two opens of one file cannot pass each other's check.
#pragma once

#include <sys/types.h>

#include "platform/base/types.h"

// Bytes from here on are reserved for the marks; byte-range locks of callers stay below it.
inline constexpr off_t kReservedLockBase = off_t(1) << 62;

// Marks a new open on `fd` (its own open file description, opened for reading) with its
// access (GENERIC_READ, GENERIC_WRITE) and share mode. Returns 0, ERROR_SHARING_VIOLATION when
// the open conflicts with another open of the file, or another error. On a file system that
// cannot lock at all the open goes ahead unmarked.
DWORD AcquireShareMode(int fd, bool writableDescription, DWORD access, DWORD shareMode);

// Marks again an open whose marks were given back (SetFileStandby): the same answer as
// AcquireShareMode, in two lock calls for a usual open when nothing stands in its way. The
// caller then checks that the name still leads to its file, for a delete or replacement it
// may have just missed.
DWORD ResumeShareMode(int fd, bool writableDescription, DWORD access, DWORD shareMode);

// Gives back every mark of the open on `fd`, as closing its description would.
void ReleaseShareMode(int fd);

// Holds the guard of a file for a check that must not race with opens (a delete or rename).
class ShareModeGuard {
 public:
  ShareModeGuard(int fd, bool writableDescription);
  ~ShareModeGuard();
  ShareModeGuard(const ShareModeGuard&) = delete;
  ShareModeGuard& operator=(const ShareModeGuard&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

// The Win32 error of a failed lock call's errno: ERROR_LOCK_VIOLATION for a conflict,
// ERROR_SHARING_BUFFER_EXCEEDED when the system's lock table is full, ERROR_NOT_SUPPORTED where
// the file system has no locks.
DWORD LockErrorFromErrno(int errnoValue);
// True for an errno value that says the file system has no locks.
bool LocksUnsupported(int errnoValue);

// True when another open of the file behind `fd` refuses FILE_SHARE_DELETE.
bool OthersDenyDelete(int fd);

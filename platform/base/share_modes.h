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
// the open conflicts with another open of the file, or another error.
DWORD AcquireShareMode(int fd, bool writableDescription, DWORD access, DWORD shareMode);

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

// True when another open of the file behind `fd` refuses FILE_SHARE_DELETE.
bool OthersDenyDelete(int fd);

#include "platform/base/byte_range_locks.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/share_modes.h"

namespace {

// The range as the kernel sees it: a length that runs into the reserved marks (such as "the
// whole file", all ones) is cut at their start, for locking and unlocking alike.
bool KernelRange(ULONGLONG offset, ULONGLONG length, flock* lock) {
  constexpr ULONGLONG kLimit = static_cast<ULONGLONG>(kReservedLockBase);
  if (offset >= kLimit || length == 0) return false;
  lock->l_whence = SEEK_SET;
  lock->l_start = static_cast<off_t>(offset);
  lock->l_len = static_cast<off_t>(std::min(length, kLimit - offset));
  return true;
}

ULONGLONG Combine(DWORD low, DWORD high) { return (ULONGLONG(high) << 32) | low; }

bool Overlaps(const LockedRange& range, ULONGLONG offset, ULONGLONG length) {
  return offset < range.offset + range.length && range.offset < offset + length;
}

}  // namespace

bool RangeLockedByOthers(const FileObject& file, ULONGLONG offset, ULONGLONG length) {
  if (!file.othersMayLock()) return false;
  flock lock{};
  if (!KernelRange(offset, length, &lock)) return false;
  lock.l_type = F_WRLCK;
  if (fcntl(file.fd(), F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  if (!object->canRead() && !object->canWrite()) return FailWith(ERROR_ACCESS_DENIED);
  if (FileFault fault = CheckFileFault(FileOperation::Lock, object->path()); fault.error != 0) {
    return FailWith(fault.error);
  }
  flock lock{};
  if (!KernelRange(Combine(offsetLow, offsetHigh), Combine(lengthLow, lengthHigh), &lock)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  LockedRange range{ULONGLONG(lock.l_start), ULONGLONG(lock.l_len)};
  std::lock_guard guard(object->lock);
  // Locks do not stack: a range that overlaps one this handle holds is refused as well.
  for (const LockedRange& held : object->lockedRanges) {
    if (Overlaps(held, range.offset, range.length)) return FailWith(ERROR_LOCK_VIOLATION);
  }
  // A description that the file allows only for reading can hold shared locks only; they keep
  // other handles off the range all the same.
  lock.l_type = object->writableDescription() ? F_WRLCK : F_RDLCK;
  while (fcntl(object->fd(), F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    return FailWith(LockErrorFromErrno(errno));
  }
  object->lockedRanges.push_back(range);
  return TRUE;
}

BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  if (FileFault fault = CheckFileFault(FileOperation::Unlock, object->path()); fault.error != 0) {
    return FailWith(fault.error);
  }
  flock lock{};
  if (!KernelRange(Combine(offsetLow, offsetHigh), Combine(lengthLow, lengthHigh), &lock)) {
    return FailWith(ERROR_NOT_LOCKED);
  }
  std::lock_guard guard(object->lock);
  auto held = std::find_if(
      object->lockedRanges.begin(), object->lockedRanges.end(), [&](const LockedRange& range) {
        return range.offset == ULONGLONG(lock.l_start) && range.length == ULONGLONG(lock.l_len);
      });
  if (held == object->lockedRanges.end()) return FailWith(ERROR_NOT_LOCKED);
  lock.l_type = F_UNLCK;
  while (fcntl(object->fd(), F_OFD_SETLK, &lock) != 0) {
    if (errno != EINTR) return FailWithErrno();
  }
  object->lockedRanges.erase(held);
  return TRUE;
}

BOOL SetFileLockTest(HANDLE file, BOOL test) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  std::lock_guard guard(object->lock);
  object->lockTest = test != FALSE;
  return TRUE;
}

// The kernel object behind a file handle: its own open file description (so that share marks
// and byte-range locks belong to the handle), the file pointer and the ranges it has locked.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/types.h"

struct LockedRange {
  ULONGLONG offset;
  ULONGLONG length;
};

class FileObject : public KernelObject {
 public:
  // `device` and `inode` are the descriptor's, as fstat gave them at the open.
  FileObject(int fd, std::string nativePath, DWORD access, DWORD shareMode,
             bool writableDescription, bool writeThrough, ULONGLONG device, ULONGLONG inode);
  ~FileObject() override;  // closing the description drops its marks and locks
  FileObject(const FileObject&) = delete;
  FileObject& operator=(const FileObject&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  bool canRead() const { return canRead_; }
  bool canWrite() const { return canWrite_; }
  bool writableDescription() const { return writableDescription_; }
  bool writeThrough() const { return writeThrough_; }
  // False when the share mode keeps every other reader and writer out, so that no other handle
  // can hold a lock that a transfer must respect.
  bool othersMayLock() const { return othersMayLock_; }
  DWORD access() const { return access_; }
  DWORD shareMode() const { return shareMode_; }
  // What the descriptor holds never changes, so it is asked once, at the open.
  ULONGLONG device() const { return device_; }
  ULONGLONG inode() const { return inode_; }

  // Guards the file pointer and the locked ranges.
  std::mutex lock;
  ULONGLONG position = 0;
  std::vector<LockedRange> lockedRanges;
  // Whether transfers test for other handles' locks (SetFileLockTest).
  bool lockTest = true;
  // Whether the share marks are given back for a while (SetFileStandby).
  bool standby = false;

 private:
  int fd_;
  std::string path_;
  bool canRead_;
  bool canWrite_;
  bool writableDescription_;
  bool writeThrough_;
  bool othersMayLock_;
  DWORD access_;
  DWORD shareMode_;
  ULONGLONG device_;
  ULONGLONG inode_;
};

// Opens a file as CreateFileA does, without asking the fault hook. On success `existed` tells
// whether the file was there before; on failure the result is null and the last error is set.
std::shared_ptr<FileObject> OpenFileObject(const std::string& nativePath, DWORD access,
                                           DWORD shareMode, DWORD creation, DWORD flags,
                                           bool* existed);

// The file object of a handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<FileObject> FindFileObject(HANDLE file);

// An exclusive lock between processes on a file that may be replaced by rename while others
// wait for it (an ini file rewritten atomically), or on a lock file of its own.
#pragma once

#include <string>

class ExclusiveFileLock {
 public:
  // Waits for an exclusive flock on the file at the native `path`, creating it (empty) when
  // missing. When the file was replaced or removed while waiting, the lock is taken again on
  // the file that is at the path then, so holders of the lock always hold the current file.
  explicit ExclusiveFileLock(const std::string& path);
  ~ExclusiveFileLock();
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  bool locked() const { return fd_ >= 0; }
  // The errno value when the lock could not be taken.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

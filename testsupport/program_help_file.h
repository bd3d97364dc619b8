// The help file beside the test programs, which no build ships: some help tests make it for
// their run and take it away after, one test needs it absent. CTest runs test programs at once,
// so each of them holds a lock file beside it for as long as it relies on the file being there
// or not.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "platform/base/native_path.h"

// Holds the lock of the help file at `systemPath` (a system path) while it lives.
class ProgramHelpFileLock {
 public:
  explicit ProgramHelpFileLock(const std::string& systemPath)
      : path_(NativePath(systemPath.c_str())), fd_(::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~ProgramHelpFileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing gives the lock back
  }
  ProgramHelpFileLock(const ProgramHelpFileLock&) = delete;
  ProgramHelpFileLock& operator=(const ProgramHelpFileLock&) = delete;

  const std::string& NativeFile() const { return path_; }

 private:
  std::string path_;
  int fd_;
};

// The help file made (where the build has none) and held for a test; taken away after.
class ProgramHelpFile {
 public:
  explicit ProgramHelpFile(const std::string& systemPath) : lock_(systemPath) {
    if (::access(lock_.NativeFile().c_str(), F_OK) == 0) return;
    const int fd = ::open(lock_.NativeFile().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    made_ = ::write(fd, "help", 4) == 4;
    ::close(fd);
    if (!made_) ::unlink(lock_.NativeFile().c_str());
  }
  ~ProgramHelpFile() {
    if (made_) ::unlink(lock_.NativeFile().c_str());
  }
  ProgramHelpFile(const ProgramHelpFile&) = delete;
  ProgramHelpFile& operator=(const ProgramHelpFile&) = delete;

  // Whether the file is there for the test.
  bool Present() const { return made_ || ::access(lock_.NativeFile().c_str(), F_OK) == 0; }

 private:
  ProgramHelpFileLock lock_;
  bool made_ = false;
};

#include "platform/base/process_liveness.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/last_error.h"

namespace {

constexpr unsigned long kExitingFlag = 0x4;     // PF_EXITING: the exit has begun
constexpr unsigned long long kKillBit = 1ull << (9 - 1);  // SIGKILL in a pending mask

std::string ReadProcFile(DWORD processId, const char* name) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%u/%s", static_cast<unsigned>(processId), name);
  FILE* file = std::fopen(path, "re");
  if (file == nullptr) return {};
  std::string text;
  char buffer[1024];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// What /proc/<id>/stat says of a process.
struct ProcStat {
  char state = '?';
  unsigned long flags = 0;
  uint64_t startTime = 0;
};

// False when there is no such process. The name in parentheses may hold any byte, so the
// fields are counted from the last ')'.
bool ReadStat(DWORD processId, ProcStat* stat) {
  std::string text = ReadProcFile(processId, "stat");
  size_t close = text.rfind(')');
  if (close == std::string::npos || close + 2 >= text.size()) return false;
  const char* p = text.c_str() + close + 2;
  // Field 3 is the state, 9 the flags, 22 the start time.
  stat->state = *p;
  for (int field = 3; field < 22; ++field) {
    p = std::strchr(p, ' ');
    if (p == nullptr) return false;
    ++p;
    if (field + 1 == 9) stat->flags = std::strtoul(p, nullptr, 10);
  }
  stat->startTime = std::strtoull(p, nullptr, 10);
  return true;
}

unsigned long long StatusMask(const std::string& status, const char* key) {
  size_t at = status.find(key);
  return at == std::string::npos ? 0 : std::strtoull(status.c_str() + at + std::strlen(key), nullptr, 16);
}

unsigned long StatusNumber(const std::string& status, const char* key) {
  size_t at = status.find(key);
  return at == std::string::npos ? 0 : std::strtoul(status.c_str() + at + std::strlen(key), nullptr, 10);
}

// The process of the stamp, as it stands now: false when it has gone (or was never there).
bool IsSameProcess(const ProcessStamp& stamp, ProcStat* stat) {
  return stamp.processId != 0 && ReadStat(stamp.processId, stat) && stat->startTime == stamp.startTime;
}

}  // namespace

BOOL GetProcessStamp(DWORD processId, ProcessStamp* stamp) {
  if (processId == 0) processId = static_cast<DWORD>(getpid());
  ProcStat stat;
  if (stamp == nullptr || !ReadStat(processId, &stat) || stat.state == 'Z' || stat.state == 'X')
    return FailWith(ERROR_INVALID_PARAMETER);
  stamp->processId = processId;
  stamp->startTime = stat.startTime;
  return TRUE;
}

BOOL IsProcessRunning(const ProcessStamp& stamp) {
  ProcStat stat;
  if (!IsSameProcess(stamp, &stat)) return FALSE;
  if (stat.state == 'X') return FALSE;
  std::string status = ReadProcFile(stamp.processId, "status");
  // A main thread that ended before the others leaves a zombie leader of a running process.
  bool leaderEnded = stat.state == 'Z';
  if (leaderEnded && StatusNumber(status, "\nThreads:") <= 1) return FALSE;
  if (!leaderEnded && (stat.flags & kExitingFlag) != 0) return FALSE;
  // A kill stays pending for the whole group until the process is gone.
  if (((StatusMask(status, "\nShdPnd:") | StatusMask(status, "\nSigPnd:")) & kKillBit) != 0) return FALSE;
  // Read again: the id may have gone to another process while the status was read.
  return IsSameProcess(stamp, &stat) ? TRUE : FALSE;
}

BOOL WaitForProcessRelease(const ProcessStamp& stamp, DWORD milliseconds) {
  // A process descriptor turns readable when the whole process has ended; opened before the
  // stamp is checked, it cannot name a later process of the same id unnoticed.
  int pidfd = stamp.processId == 0 ? -1 : static_cast<int>(syscall(SYS_pidfd_open, stamp.processId, 0));
  ProcStat stat;
  if (!IsSameProcess(stamp, &stat) || stat.state == 'Z' || stat.state == 'X') {
    if (pidfd >= 0) close(pidfd);
    return TRUE;
  }
  if (pidfd < 0) return FALSE;
  pollfd ready{pidfd, POLLIN, 0};
  int result;
  do {
    result = poll(&ready, 1, milliseconds == INFINITE ? -1 : static_cast<int>(milliseconds));
  } while (result < 0 && errno == EINTR);
  close(pidfd);
  return result > 0 ? TRUE : FALSE;
}

/*
 * Keeps one small file per mark in the runtime folder, holding the id and start time of the
 * process that made it. HoldProcessMark writes the record and lists its path through Remember,
 * which arranges for RemoveOwnMarks to run at normal exit. Queries read the record with ReadMark,
 * and IsProcessMarkHeld then asks whether that very process still runs. RemoveMarksOfGoneProcesses
 * sweeps the folder for what killed processes left behind.
 */
#include "platform/base/process_marks.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/named_object_file.h"

namespace {

#pragma pack(push, 1)
struct MarkRecord {
  uint32_t magic;
  uint32_t processId;
  uint64_t startTime;
};
#pragma pack(pop)
// The record goes to the file byte for byte, so its layout is the file format: 4 + 4 + 8 bytes
// without padding.
static_assert(sizeof(MarkRecord) == 16);
constexpr uint32_t kMarkMagic = 0x4B52414D;  // "MARK"

constexpr const char kMarkKind[] = "mark";
constexpr const char kNewTail[] = ".new-";  // a mark being written: its maker's id follows

bool ReadMark(const std::string& path, ProcessStamp* holder) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  MarkRecord record{};
  ssize_t n = read(fd, &record, sizeof record);
  char extra;
  // The second read must find the end of the file; a file of 17 bytes is refused just like one of
  // 15.
  bool whole = n == ssize_t(sizeof record) && read(fd, &extra, 1) == 0;
  close(fd);
  if (!whole || record.magic != kMarkMagic || record.processId == 0) return false;
  *holder = ProcessStamp{record.processId, record.startTime};
  return true;
}

// The marks this process made, removed when it ends normally.
struct OwnMarks {
  std::mutex lock;
  // The process that filled `paths`; after a fork the child inherits the list but has another id.
  // 0 means that nothing was remembered yet.
  pid_t maker = 0;
  std::vector<std::string> paths;
};

OwnMarks& Own() {
  static OwnMarks* marks = new OwnMarks;  // used at exit: never destroyed
  return *marks;
}

void RemoveOwnMarks() {
  OwnMarks& own = Own();
  std::lock_guard guard(own.lock);
  // A forked child that did not start a program of its own leaves its parent's marks alone.
  if (own.maker != getpid()) return;
  ProcessStamp self, holder;
  if (!GetProcessStamp(0, &self)) return;
  // Another process may have taken over the name since, so a file goes only if it still carries
  // this process's id and start time.
  for (const std::string& path : own.paths)
    if (ReadMark(path, &holder) && holder.processId == self.processId && holder.startTime == self.startTime)
      unlink(path.c_str());
}

void Remember(const std::string& path) {
  OwnMarks& own = Own();
  std::lock_guard guard(own.lock);
  if (own.maker != getpid()) {
    // Exit handlers are inherited over a fork, so a child with a copied list starts its own list
    // without registering the handler a second time.
    if (own.maker == 0) std::atexit(RemoveOwnMarks);
    own.maker = getpid();
    own.paths.clear();
  }
  for (const std::string& known : own.paths)
    if (known == path) return;
  own.paths.push_back(path);
}

bool IsOwnFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

}  // namespace

BOOL HoldProcessMark(LPCSTR name) {
  std::string path = NamedObjectPath(kMarkKind, name);
  if (path.empty()) return FALSE;
  ProcessStamp self;
  if (!GetProcessStamp(0, &self)) return FALSE;
  MarkRecord record{kMarkMagic, self.processId, self.startTime};
  // Written whole under another name and moved into place, so that no reader meets half a mark.
  std::string fresh = path + kNewTail + std::to_string(self.processId);
  int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return FailWithErrno();
  bool written = write(fd, &record, sizeof record) == ssize_t(sizeof record);
  // Saved at once, because close and unlink may change errno; a failed rename replaces it below.
  int error = errno;
  close(fd);
  if (!written || rename(fresh.c_str(), path.c_str()) != 0) {
    if (written) error = errno;
    unlink(fresh.c_str());
    SetLastError(ErrorFromErrno(error));
    return FALSE;
  }
  Remember(path);
  return TRUE;
}

BOOL GetProcessMarkHolder(LPCSTR name, ProcessStamp* holder) {
  std::string path = NamedObjectPath(kMarkKind, name);
  return !path.empty() && holder != nullptr && ReadMark(path, holder) ? TRUE : FALSE;
}

BOOL IsProcessMarkHeld(LPCSTR name) {
  ProcessStamp holder;
  return GetProcessMarkHolder(name, &holder) && IsProcessRunning(holder);
}

int RemoveMarksOfGoneProcesses() {
  std::string folder = RuntimeFolder();
  if (folder.empty()) return 0;
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return 0;
  const std::string lead = std::string(kMarkKind) + "-";
  int removed = 0;
  while (dirent* entry = readdir(entries)) {
    std::string name = entry->d_name;
    if (name.rfind(lead, 0) != 0) continue;
    std::string path = folder + "/" + name;
    // O_NONBLOCK keeps the sweep from hanging on a FIFO of that name, which IsOwnFile then turns
    // away as not a regular file.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    bool own = IsOwnFile(fd);
    close(fd);
    if (!own) continue;
    bool gone;
    size_t tail = name.rfind(kNewTail);
    if (tail != std::string::npos) {
      // Half written: gone once its writer is.
      pid_t writer = static_cast<pid_t>(std::strtol(name.c_str() + tail + std::strlen(kNewTail), nullptr, 10));
      // For "mark-x.new-123" the number parsed is 123. Ids of 0 or less must not reach kill, which
      // would take them for process groups. Only ESRCH proves the writer gone; EPERM means that it
      // exists.
      gone = writer <= 0 || (kill(writer, 0) != 0 && errno == ESRCH);
    } else {
      ProcessStamp holder;
      gone = !ReadMark(path, &holder) || !IsProcessRunning(holder);
    }
    if (gone && unlink(path.c_str()) == 0) ++removed;
  }
  closedir(entries);
  return removed;
}

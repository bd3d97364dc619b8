#include "platform/base/named_object_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/folders.h"
#include "platform/base/last_error.h"

namespace {

// Escaped names longer than this are shortened and given a hash of the whole name, so that
// the file name stays within the file system's limit of 255 bytes.
constexpr size_t kLongestEscapedName = 180;

bool IsPlainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

std::string Escape(const char* name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0; ++p) {
    if (IsPlainByte(*p)) {
      escaped += static_cast<char>(*p);
    } else {
      escaped += '%';
      escaped += kHex[*p >> 4];
      escaped += kHex[*p & 15];
    }
  }
  if (escaped.size() > kLongestEscapedName) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the name's bytes
    for (const char* p = name; *p != 0; ++p) hash = (hash ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    char tail[24];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(hash));
    escaped.resize(kLongestEscapedName - sizeof tail);
    escaped += tail;
  }
  return escaped;
}

// Holds the exclusive lock of the runtime folder's named objects while it lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& guardPath) {
    fd_ = open(guardPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    while (flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::string GuardPathOf(const std::string& path) { return path.substr(0, path.find_last_of('/')) + "/named-objects.lock"; }

// The kinds of objects whose files lie in the runtime folder, as their names begin.
constexpr const char* kObjectKinds[] = {"mutex-", "mapping-"};

bool IsObjectFileName(const char* name) {
  for (const char* kind : kObjectKinds)
    if (std::strncmp(name, kind, std::strlen(kind)) == 0) return true;
  return false;
}

}  // namespace

std::string NamedObjectPath(const char* kind, const char* name) {
  if (name == nullptr || *name == '\0') {
    SetLastError(ERROR_INVALID_NAME);
    return {};
  }
  if (std::strlen(name) > static_cast<size_t>(MAX_PATH)) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return {};
  }
  std::string folder = RuntimeFolder();
  if (folder.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return {};
  }
  return folder + "/" + kind + "-" + Escape(name);
}

NamedObjectFile OpenNamedObjectFile(const std::string& path, bool create,
                                    const std::function<bool(int fd, bool isNew)>& prepare, bool* existed) {
  NamedObjectFile file;
  file.path = path;
  file.guardPath = GuardPathOf(path);
  FolderLock lock(file.guardPath);
  if (!lock.held()) {
    FailWithErrno();
    return file;
  }
  int mark = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
  if (mark < 0) {
    FailWithErrno();
    return file;
  }
  struct stat st;
  if (fstat(mark, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(mark);
    SetLastError(ERROR_ACCESS_DENIED);
    return file;
  }
  // An exclusive lock is granted only when no process holds the object open.
  bool isNew = flock(mark, LOCK_EX | LOCK_NB) == 0;
  if (isNew && !create) {
    unlink(path.c_str());
    close(mark);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return file;
  }
  if (isNew && ftruncate(mark, 0) != 0) {
    FailWithErrno();
    unlink(path.c_str());
    close(mark);
    return file;
  }
  // The second open finds the same file: under the folder lock nobody removes or replaces it.
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  struct stat same;
  if (fd < 0 || fstat(fd, &same) != 0 || same.st_dev != st.st_dev || same.st_ino != st.st_ino) {
    if (fd >= 0) {
      close(fd);
      SetLastError(ERROR_ACCESS_DENIED);
    } else {
      FailWithErrno();
    }
    if (isNew) unlink(path.c_str());
    close(mark);
    return file;
  }
  if (!prepare(fd, isNew)) {
    DWORD error = GetLastError();
    if (isNew) unlink(path.c_str());
    close(fd);
    close(mark);
    SetLastError(error);
    return file;
  }
  // Turns the exclusive lock of a new object into the shared mark of use; the users of one
  // that existed hold only shared locks, so this does not wait.
  if (flock(mark, LOCK_SH | LOCK_NB) != 0) {
    FailWithErrno();
    close(fd);
    close(mark);
    return file;
  }
  if (existed != nullptr) *existed = !isNew;
  file.fd = fd;
  file.markFd = mark;
  return file;
}

void CloseNamedObjectFile(NamedObjectFile& file) {
  if (file.fd < 0) return;
  FolderLock lock(file.guardPath);
  if (lock.held() && flock(file.markFd, LOCK_EX | LOCK_NB) == 0) unlink(file.path.c_str());
  close(file.markFd);
  close(file.fd);
  file.fd = -1;
  file.markFd = -1;
}

bool IsAnyNamedObjectInUse(const char* namePrefix) {
  std::string folder = RuntimeFolder();
  if (folder.empty() || namePrefix == nullptr) return false;
  std::string escaped = Escape(namePrefix);
  FolderLock lock(folder + "/named-objects.lock");
  DIR* entries = lock.held() ? opendir(folder.c_str()) : nullptr;
  if (entries == nullptr) return false;
  bool inUse = false;
  while (!inUse) {
    dirent* entry = readdir(entries);
    if (entry == nullptr) break;
    std::string name = entry->d_name;
    bool named = false;
    for (const char* kind : kObjectKinds) named = named || name.rfind(kind + escaped, 0) == 0;
    if (!named) continue;
    int fd = open((folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    inUse = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
  }
  closedir(entries);
  return inUse;
}

int RemoveUnusedNamedObjects() {
  std::string folder = RuntimeFolder();
  if (folder.empty()) return 0;
  FolderLock lock(folder + "/named-objects.lock");
  if (!lock.held()) return 0;
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return 0;
  int removed = 0;
  while (dirent* entry = readdir(entries)) {
    if (!IsObjectFileName(entry->d_name)) continue;
    std::string path = folder + "/" + entry->d_name;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    // Every process that has the object open holds a shared lock on its file: an exclusive one
    // is granted only when none does.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        unlink(path.c_str()) == 0)
      ++removed;
    close(fd);
  }
  closedir(entries);
  return removed;
}

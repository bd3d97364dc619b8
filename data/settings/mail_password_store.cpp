#include "data/settings/mail_password_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/base/folders.h"

namespace {

constexpr char kFileName[] = "deskmail.pwd";
constexpr size_t kLongestPassword = 63;

std::string PasswordPath() { return ConfigFolder() + "/" + kFileName; }

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool LoadMailPassword(std::string* password) {
  int fd = open(PasswordPath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  // A file another account could read or own is not trusted.
  bool trusted = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                 (info.st_mode & 077) == 0;
  char buffer[kLongestPassword + 1];
  ssize_t length = trusted ? read(fd, buffer, sizeof buffer) : -1;
  close(fd);
  if (length < 0 || static_cast<size_t>(length) > kLongestPassword) return false;
  password->assign(buffer, static_cast<size_t>(length));
  return true;
}

bool SaveMailPassword(const std::string& password) {
  std::string path = PasswordPath();
  if (password.empty()) return unlink(path.c_str()) == 0 || errno == ENOENT;
  if (password.size() > kLongestPassword || !MakeFolders(ConfigFolder(), 0700)) return false;
  std::string temporary = path + ".new";
  unlink(temporary.c_str());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, password) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

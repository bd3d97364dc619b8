#include "data/settings/mail_password_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/atomic_file.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

namespace {

constexpr char kFileName[] = "deskmail.pwd";
constexpr size_t kLongestPassword = 63;

std::string PasswordPath() { return ConfigFolder() + "/" + kFileName; }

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
  if (password.empty()) {
    return DeleteFileA(SystemPath(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
  }
  if (password.size() > kLongestPassword || !MakeFolders(ConfigFolder(), 0700)) return false;
  return ReplaceFileAtomically(path, password, 0600) == 0;
}

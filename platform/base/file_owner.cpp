#include "platform/base/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/native_path.h"

BOOL IsFileOfThisUser(LPCSTR name) {
  if (name == nullptr || name[0] == '\0') return FALSE;
  struct stat st;
  return lstat(NativePath(name).c_str(), &st) == 0 && st.st_uid == geteuid() ? TRUE : FALSE;
}

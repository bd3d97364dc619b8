#include "testsupport/descriptor_limit.h"

#include <dirent.h>

#include <cstdlib>
#include <set>

rlim_t LimitLeavingRoomFor(int room) {
  std::set<int> used;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') used.insert(std::atoi(entry->d_name));
    used.erase(dirfd(dir));
    closedir(dir);
  }
  int number = 0;
  for (int found = 0; found < room; ++number)
    if (!used.count(number)) ++found;
  return rlim_t(number);
}

bool LeaveRoomForFiles(int room) {
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  limit.rlim_cur = LimitLeavingRoomFor(room);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

#include "platform/base/named_threads.h"

#include <dirent.h>

#include <fstream>

#include "platform/base/tick_count.h"

int CountThreadsNamed(const std::string& name) {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  int count = 0;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
    std::string shown;
    if (std::getline(comm, shown) && shown == name) ++count;
  }
  closedir(tasks);
  return count;
}

bool WaitForThreadsNamed(const std::string& name, DWORD limitMs) {
  const DWORD start = GetTickCount();
  while (CountThreadsNamed(name) > 0) {
    if (GetTickCount() - start >= limitMs) return false;
    Sleep(1);
  }
  return true;
}

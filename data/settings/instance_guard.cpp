#include "data/settings/instance_guard.h"

#include <cstdio>

#include "data/settings/program_names.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"

namespace {
constexpr int kStartupKind = 3;
constexpr int kStartupWaits = 600;
constexpr DWORD kStartupWaitMs = 500;
}  // namespace

HANDLE CheckSeveralActivation(int kind) {
  char name[64];
  GetMutexName(kind, name);
  // The main program's instance mutex is its name followed by the digit 1.
  bool ownName = kind == 1 || kind == 2 || kind == 4 || kind == 5;
  char mutexName[80];
  if (ownName) {
    std::snprintf(mutexName, sizeof mutexName, "%s", name);
  } else {
    std::snprintf(mutexName, sizeof mutexName, "%s%d", name, 1);
  }
  HANDLE mutex = CreateMutexA(nullptr, FALSE, mutexName);
  if (mutex == 0) return 0;
  // Only a wait that gives this process the mutex lets it run; a failed wait proves nothing.
  DWORD result = WaitForSingleObject(mutex, 0);
  if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return mutex;
  CloseHandle(mutex);
  return 0;
}

int WairSimultaneousActivation(int kind, HANDLE* mutex) {
  char name[64];
  GetMutexName(kStartupKind, name);
  *mutex = CreateMutexA(nullptr, FALSE, name);
  if (*mutex == 0) return 0;
  for (int attempt = 0; attempt < kStartupWaits; ++attempt) {
    DWORD result = WaitForSingleObject(*mutex, kStartupWaitMs);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return 1;
    if (result != WAIT_TIMEOUT) return 0;
  }
  return 0;
}

#include "util/startup_mutex.h"

#include "data/settings/program_names.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"

namespace {

constexpr int kStartupMutexKind = 3;
constexpr int kMutexWaits = 600;
constexpr DWORD kMutexWaitMs = 500;

}  // namespace

StartupMutex::StartupMutex() {
  char name[64] = {};
  GetMutexName(kStartupMutexKind, name);
  mutex_ = CreateMutexA(nullptr, FALSE, name);
  if (mutex_ == 0) return;
  for (int i = 0; i < kMutexWaits; ++i) {
    DWORD result = WaitForSingleObject(mutex_, kMutexWaitMs);
    if (result != WAIT_FAILED && result != WAIT_TIMEOUT) {
      owned_ = true;
      break;
    }
  }
}

StartupMutex::~StartupMutex() { Release(); }

void StartupMutex::Release() {
  if (mutex_ == 0) return;
  if (owned_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
  mutex_ = 0;
  owned_ = false;
}

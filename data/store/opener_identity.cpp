#include "data/store/opener_identity.h"

#include <cstdio>
#include <mutex>
#include <random>
#include <vector>

#include "data/core/library_state.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

namespace {

// Marks of processes without a window have the high bit set; window handles never do.
constexpr HWND kProcessMarkBit = 0x80000000u;

struct HeldOpeners {
  std::mutex lock;
  std::vector<HWND> values;
  HWND processMark = 0;
};

HeldOpeners& Held() {
  static HeldOpeners* held = new HeldOpeners;  // held until the process ends
  return *held;
}

// Creates the mutex of a value for this process; with `fresh`, fails when it exists already.
bool HoldMutex(HWND opener, bool fresh) {
  char name[64];
  OpenerMutexName(opener, name, sizeof name);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  if (mutex == 0) return false;
  if (fresh && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  return true;  // never closed: it lives as long as the process
}

HWND ProcessMark(HeldOpeners& held) {
  static std::mt19937 random{std::random_device{}()};
  while (held.processMark == 0) {
    HWND mark = kProcessMarkBit | (static_cast<HWND>(random()) & ~kProcessMarkBit);
    if (mark != kProcessMarkBit && HoldMutex(mark, true)) held.processMark = mark;
  }
  return held.processMark;
}

}  // namespace

void OpenerMutexName(HWND opener, char* name, size_t size) {
  std::snprintf(name, size, "VrnOpenFileOpener.%08X", static_cast<unsigned>(opener));
}

HWND CurrentOpener() {
  HeldOpeners& held = Held();
  std::lock_guard guard(held.lock);
  HWND window = Library().ownerWindow;
  if (window == 0) return ProcessMark(held);
  for (HWND value : held.values)
    if (value == window) return window;
  if (HoldMutex(window, false)) held.values.push_back(window);
  return window;
}

bool IsLiveOpener(HWND opener) {
  if (opener == 0) return false;
  char name[64];
  OpenerMutexName(opener, name, sizeof name);
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, name);
  if (mutex == 0) return false;
  CloseHandle(mutex);
  return true;
}

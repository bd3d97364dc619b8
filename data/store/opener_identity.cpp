#include "data/store/opener_identity.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "data/core/library_state.h"
#include "platform/base/process_marks.h"

namespace {

// Marks of processes without a window have the high bit set; window handles never do.
constexpr HWND kProcessMarkBit = 0x80000000u;

struct OwnOpeners {
  std::mutex lock;
  HWND processMark = 0;
};

OwnOpeners& Own() {
  static OwnOpeners* own = new OwnOpeners;  // asked until the process ends
  return *own;
}

bool IsOwnMark(const char* name, const ProcessStamp& self) {
  ProcessStamp holder;
  return GetProcessMarkHolder(name, &holder) && holder.processId == self.processId &&
         holder.startTime == self.startTime;
}

// Makes sure this process holds the mark of `opener`; with `fresh`, fails when a running
// process holds it already. The mark is looked at every time: a sweep, or a test's new
// runtime folder, may have taken it.
bool HoldOpener(HWND opener, bool fresh) {
  char name[64];
  OpenerMarkName(opener, name, sizeof name);
  ProcessStamp self;
  if (!GetProcessStamp(0, &self)) return false;
  if (IsOwnMark(name, self)) return true;
  if (fresh && IsProcessMarkHeld(name)) return false;
  return HoldProcessMark(name) != FALSE;
}

HWND ProcessMark(OwnOpeners& own) {
  static std::mt19937 random{std::random_device{}()};
  if (own.processMark != 0 && HoldOpener(own.processMark, false)) return own.processMark;
  own.processMark = 0;
  for (int attempt = 0; own.processMark == 0 && attempt < 64; ++attempt) {
    HWND mark = kProcessMarkBit | (static_cast<HWND>(random()) & ~kProcessMarkBit);
    if (mark != kProcessMarkBit && HoldOpener(mark, true)) own.processMark = mark;
  }
  return own.processMark;
}

}  // namespace

void OpenerMarkName(HWND opener, char* name, size_t size) {
  std::snprintf(name, size, "VrnOpenFileOpener.%08X", static_cast<unsigned>(opener));
}

HWND CurrentOpener() {
  OwnOpeners& own = Own();
  std::lock_guard guard(own.lock);
  HWND window = Library().ownerWindow;
  if (window == 0) return ProcessMark(own);
  HoldOpener(window, false);
  return window;
}

bool GetOpenerProcess(HWND opener, ProcessStamp* process) {
  if (opener == 0) return false;
  char name[64];
  OpenerMarkName(opener, name, sizeof name);
  return GetProcessMarkHolder(name, process) != FALSE;
}

bool IsLiveOpener(HWND opener) {
  ProcessStamp process;
  return GetOpenerProcess(opener, &process) && IsProcessRunning(process);
}

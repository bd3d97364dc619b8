/*
 * Keeps the installed check in one atomic pointer.
 */
#include "data/core/window_liveness.h"

#include <atomic>

namespace {
std::atomic<WindowLivenessCheck> Check{nullptr};
}  // namespace

WindowLivenessCheck SetWindowLivenessCheck(WindowLivenessCheck check) { return Check.exchange(check); }

bool HasWindowLivenessCheck() { return Check.load() != nullptr; }

BOOL IsLiveWindow(HWND window) {
  if (window == 0) return FALSE;
  // Loaded once, so the pointer tested is the one called even if replaced meanwhile.
  WindowLivenessCheck check = Check.load();
  return check == nullptr ? TRUE : check(window);
}

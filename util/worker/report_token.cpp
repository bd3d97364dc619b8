#include "util/worker/report_token.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace {

std::mutex lock;
std::map<uintptr_t, HWND>& Open() {
  static auto* open = new std::map<uintptr_t, HWND>;  // reports may come while statics go
  return *open;
}
uintptr_t lastToken = 0;

}  // namespace

void* OpenReportToken(HWND window) {
  std::lock_guard guard(lock);
  uintptr_t token = ++lastToken;
  Open()[token] = window;
  return reinterpret_cast<void*>(token);
}

void CloseReportToken(void* token) {
  std::lock_guard guard(lock);
  Open().erase(reinterpret_cast<uintptr_t>(token));
}

HWND ReportTokenWindow(void* token) {
  std::lock_guard guard(lock);
  auto found = Open().find(reinterpret_cast<uintptr_t>(token));
  return found != Open().end() ? found->second : HWND(0);
}

#include "platform/ui/window_watch.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"

namespace {

struct Watched {
  WNDPROC previous = nullptr;
  std::vector<std::pair<HWND, MessageWatcher>> watchers;
};

std::map<HWND, Watched>& Table() {
  static auto* table = new std::map<HWND, Watched>;
  return *table;
}

LRESULT WatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = Table().find(hwnd);
  if (found == Table().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  WNDPROC previous = found->second.previous;
  // A copy: a watcher may add or remove watchers, or destroy the window.
  std::vector<std::pair<HWND, MessageWatcher>> watchers = found->second.watchers;
  for (auto& [owner, handler] : watchers) {
    LRESULT result = 0;
    if (handler(hwnd, message, wParam, lParam, &result)) return result;
  }
  LRESULT result = CallWindowProcA(previous, hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) Table().erase(hwnd);
  return result;
}

}  // namespace

bool WatchWindow(HWND hwnd, HWND watcher, MessageWatcher handler) {
  if (!IsWindow(hwnd)) return false;
  auto found = Table().find(hwnd);
  if (found == Table().end()) {
    Watched entry;
    entry.previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    found = Table().emplace(hwnd, std::move(entry)).first;
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc));
  }
  for (auto& [owner, existing] : found->second.watchers) {
    if (owner == watcher) {
      existing = std::move(handler);
      return true;
    }
  }
  found->second.watchers.emplace_back(watcher, std::move(handler));
  return true;
}

void UnwatchWindow(HWND hwnd, HWND watcher) {
  auto found = Table().find(hwnd);
  if (found == Table().end()) return;
  auto& watchers = found->second.watchers;
  std::erase_if(watchers, [watcher](const auto& entry) { return entry.first == watcher; });
  if (!watchers.empty()) return;
  bool ours = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)) == &WatchProc;
  if (!ours) return;  // another procedure stands in front of ours: it stays in the chain
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
  Table().erase(found);
}

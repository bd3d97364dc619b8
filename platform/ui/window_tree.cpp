#include "platform/ui/window_tree.h"

#include <cstring>

#include "platform/base/last_error.h"
#include "platform/ui/rect.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_region.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_styles.h"

namespace {

std::vector<HWND> Siblings(const Window& window) {
  if (std::shared_ptr<Window> parent = FindWindowObject(window.parent)) return parent->children;
  std::vector<HWND> topLevel;
  for (auto& w : AllWindowObjects()) {
    if (w->parent == 0 && !w->destroying) topLevel.push_back(w->hwnd);
  }
  return topLevel;
}

bool Live(const std::shared_ptr<Window>& w) { return w && !w->destroying; }

bool Enumerate(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
  std::shared_ptr<Window> window = FindWindowObject(parent);
  if (!window) return true;
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    if (!Live(FindWindowObject(child))) continue;
    if (!callback(child, lParam)) return false;
    if (!Enumerate(child, callback, lParam)) return false;
  }
  return true;
}

HWND DeepestChildAt(HWND hwnd, POINT screen) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  for (HWND child : window->children) {
    std::shared_ptr<Window> c = FindWindowObject(child);
    if (!Live(c) || !(c->style & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(child, &r);
    if (PtInRect(&r, screen)) return DeepestChildAt(child, screen);
  }
  return hwnd;
}

}  // namespace

HWND GetParent(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return window->parent != 0 ? window->parent : window->owner;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  std::shared_ptr<Window> parent = FindWindowObject(newParent);
  if (!window || (newParent != 0 && !parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HWND old = window->parent;
  if (std::shared_ptr<Window> oldParent = FindWindowObject(old)) {
    std::erase(oldParent->children, hwnd);
  }
  QWidget* outer = window->Outer();
  bool visible = outer != nullptr && outer->isVisibleTo(outer->parentWidget());
  QRect geometry = outer != nullptr ? outer->geometry() : QRect();
  window->parent = newParent;
  if (parent) {
    parent->children.push_back(hwnd);
    window->style |= WS_CHILD;
    if (outer != nullptr) outer->setParent(parent->widget);
  } else {
    window->style &= ~WS_CHILD;
    if (outer != nullptr) outer->setParent(nullptr, Qt::Window);
  }
  if (outer != nullptr) {
    outer->setGeometry(geometry);
    outer->setVisible(visible);
  }
  return old != 0 ? old : GetDesktopWindow();
}

HWND GetAncestor(HWND hwnd, UINT kind) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  switch (kind) {
    case GA_PARENT:
      return window->parent != 0 ? window->parent : GetDesktopWindow();
    case GA_ROOT:
      while (window->parent != 0) window = FindWindowObject(window->parent);
      return window->hwnd;
    case GA_ROOTOWNER: {
      HWND root = GetAncestor(hwnd, GA_ROOT);
      for (std::shared_ptr<Window> w = FindWindowObject(root); w; w = FindWindowObject(w->owner)) {
        root = w->hwnd;
      }
      return root;
    }
    default:
      return 0;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  while (window && window->parent != 0) {
    if (window->parent == parent) return TRUE;
    window = FindWindowObject(window->parent);
  }
  return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (relation) {
    case GW_CHILD:
      for (HWND c : window->children) {
        if (Live(FindWindowObject(c))) return c;
      }
      return 0;
    case GW_OWNER:
      return window->owner;
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
      std::vector<HWND> siblings = Siblings(*window);
      std::erase_if(siblings, [](HWND h) { return !Live(FindWindowObject(h)); });
      if (siblings.empty()) return 0;
      if (relation == GW_HWNDFIRST) return siblings.front();
      if (relation == GW_HWNDLAST) return siblings.back();
      auto it = std::find(siblings.begin(), siblings.end(), hwnd);
      if (it == siblings.end()) return 0;
      if (relation == GW_HWNDNEXT) return ++it == siblings.end() ? 0 : *it;
      return it == siblings.begin() ? 0 : *--it;
    }
    default:
      return 0;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (hwnd == 0 || hwnd == GetDesktopWindow()) {
    for (auto& w : AllWindowObjects()) {
      if (w->parent == 0 && Live(w)) return w->hwnd;
    }
    return 0;
  }
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT relation) { return GetWindow(hwnd, relation); }

HWND GetDlgItem(HWND dialog, int id) {
  std::shared_ptr<Window> window = FindWindowObject(dialog);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  for (HWND c : window->children) {
    std::shared_ptr<Window> child = FindWindowObject(c);
    if (Live(child) && LONG(child->id) == id) return c;
  }
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return 0;
}

int GetDlgCtrlID(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return window->parent != 0 ? int(window->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
  if (callback == nullptr) return FALSE;
  Enumerate(parent, callback, lParam);
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam) {
  if (callback == nullptr) return FALSE;
  for (auto& w : AllWindowObjects()) {
    if (w->parent != 0 || !Live(w)) continue;
    if (!callback(w->hwnd, lParam)) break;
  }
  return TRUE;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  std::shared_ptr<WindowClass> wanted = className != nullptr ? FindWindowClass(className) : nullptr;
  for (auto& w : AllWindowObjects()) {
    if (w->parent != 0 || !Live(w)) continue;
    if (className != nullptr && w->windowClass != wanted) continue;
    if (windowName != nullptr && w->text != windowName) continue;
    return w->hwnd;
  }
  return FindRemoteWindow(className, windowName);
}

HWND WindowFromPoint(POINT point) {
  std::vector<std::shared_ptr<Window>> all = AllWindowObjects();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    std::shared_ptr<Window>& w = *it;
    if (w->parent != 0 || !Live(w) || !(w->style & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(w->hwnd, &r);
    if (PtInRect(&r, point) && !IsOutsideWindowRegion(w->hwnd, point)) return DeepestChildAt(w->hwnd, point);
  }
  return 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
  std::shared_ptr<Window> window = FindWindowObject(parent);
  if (!window) return 0;
  RECT client;
  GetClientRect(parent, &client);
  if (!PtInRect(&client, point)) return 0;
  for (HWND c : window->children) {
    std::shared_ptr<Window> child = FindWindowObject(c);
    if (!Live(child) || !(child->style & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(c, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(parent, &corner);
    OffsetRect(&r, corner.x - r.left, corner.y - r.top);
    if (PtInRect(&r, point)) return c;
  }
  return parent;
}

#include "platform/ui/window_activation.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/ui/focus_capture.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

HWND activeWindow = 0;
// Top-level windows in the order they were last active, the latest last: the layer keeps no
// z-order of its own, and the one active before is the one that lay below.
std::vector<HWND> activationOrder;

void MoveToFront(HWND hwnd) {
  std::erase(activationOrder, hwnd);
  std::erase_if(activationOrder, [](HWND h) { return !FindWindowObject(h); });
  activationOrder.push_back(hwnd);
}

bool CanTakeActivation(HWND hwnd, HWND leaving) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  return window && hwnd != leaving && window->parent == 0 && !window->destroying && window->enabled &&
         (window->style & WS_VISIBLE) && window->thread == std::this_thread::get_id();
}

bool IsInside(HWND hwnd, HWND root) {
  for (std::shared_ptr<Window> w = FindWindowObject(hwnd); w; w = FindWindowObject(w->parent)) {
    if (w->hwnd == root) return true;
  }
  return false;
}

}  // namespace

void NoteShownActive(HWND hwnd) {
  activeWindow = hwnd;
  MoveToFront(hwnd);
}

void ActivateAfterLeaving(HWND leaving) {
  std::shared_ptr<Window> window = FindWindowObject(leaving);
  HWND next = 0;
  if (window && CanTakeActivation(window->owner, leaving)) next = window->owner;
  for (auto it = activationOrder.rbegin(); next == 0 && it != activationOrder.rend(); ++it) {
    if (CanTakeActivation(*it, leaving)) next = *it;
  }
  if (next != 0) {
    SetActiveWindow(next);
    return;
  }
  if (GetActiveWindow() == leaving) activeWindow = 0;
}

void ReturnActivationToQt() {
  std::shared_ptr<Window> active = FindWindowObject(GetActiveWindow());
  if (!active || !active->widget || !(active->style & WS_VISIBLE)) return;
  active->Outer()->activateWindow();
  std::shared_ptr<Window> focus = FindWindowObject(GetFocus());
  if (focus && focus->widget && IsInside(focus->hwnd, active->hwnd)) focus->widget->setFocus(Qt::ActiveWindowFocusReason);
}

HWND FocusOnActivation(HWND topLevel) {
  std::shared_ptr<Window> window = FindWindowObject(topLevel);
  if (!window) return 0;
  HWND last = window->lastFocus;
  if (last != 0 && last != topLevel && IsInside(last, topLevel) && IsWindowVisible(last) &&
      IsWindowEnabled(last) && !FindWindowObject(last)->destroying)
    return last;
  return topLevel;
}

BOOL SetForegroundWindow(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetActiveWindow(HWND hwnd) {
  HWND previous = GetActiveWindow();
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  if (window->widget) {
    RaiseWithOwnedWindows(*window);
    window->Outer()->activateWindow();
  }
  MoveToFront(hwnd);
  if (previous != hwnd) {
    activeWindow = hwnd;
    // A window coming to the front may realise its palette first, as Win32 lets it.
    SendMessageA(hwnd, WM_QUERYNEWPALETTE, 0, 0);
    if (previous != 0) {
      SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
      SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, LPARAM(hwnd));
    }
    SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, LPARAM(previous));
  }
  return previous;
}

HWND GetActiveWindow() { return FindWindowObject(activeWindow) ? activeWindow : 0; }

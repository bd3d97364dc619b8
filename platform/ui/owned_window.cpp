#include "platform/ui/owned_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <vector>

#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_styles.h"

namespace {

// Qt writes the property only as a window is shown; one on the screen learns of its new
// owner here.
void TellShownWindow(QWindow* owned, QWindow* owner) {
  if (!owned->isVisible()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  auto id = xcb_window_t(owned->winId());
  if (owner != nullptr) {
    auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                        1, &ownerId);
  } else {
    xcb_delete_property(x11->connection(), id, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(x11->connection());
}

// `raised` holds the windows raised so far: owners that own each other are raised once.
void RaiseOwnedWindows(HWND owner, const std::vector<std::shared_ptr<Window>>& windows, std::vector<HWND>& raised) {
  for (const std::shared_ptr<Window>& w : windows) {
    if (w->owner != owner || w->parent != 0 || w->destroying || !(w->style & WS_VISIBLE) || !w->widget) continue;
    if (std::find(raised.begin(), raised.end(), w->hwnd) != raised.end()) continue;
    raised.push_back(w->hwnd);
    w->Outer()->raise();
    RaiseOwnedWindows(w->hwnd, windows, raised);
  }
}

}  // namespace

void StayAboveOwner(QWidget* owned, QWidget* owner) {
  if (owned == nullptr) return;
  owned->winId();  // makes the Qt windows, which carry the relation
  QWindow* ownerWindow = nullptr;
  if (owner != nullptr) {
    owner->window()->winId();
    ownerWindow = owner->window()->windowHandle();
  }
  QWindow* window = owned->windowHandle();
  if (window == nullptr) return;
  bool changed = window->transientParent() != ownerWindow;
  if (changed) window->setTransientParent(ownerWindow);
  // Qt writes the property as it shows a dialog or a tool window, and takes it from a window
  // of the normal type.
  bool writtenByQt = window->type() == Qt::Dialog || window->type() == Qt::Tool;
  if (changed || !writtenByQt) TellShownWindow(window, ownerWindow);
}

void RaiseWithOwnedWindows(const Window& window) {
  if (!window.widget) return;
  window.Outer()->raise();
  // A window manager keeps them above by their WM_TRANSIENT_FOR.
  if (window.parent != 0 || WindowManagerPresent()) return;
  std::vector<HWND> raised{window.hwnd};
  RaiseOwnedWindows(window.hwnd, AllWindowObjects(), raised);
}

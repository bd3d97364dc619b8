/*
 * Moves a window between the normal, maximised and minimised values of ownState. MaximizeItself,
 * MinimizeItself and RestoreItself choose the target rectangle and save what a later restore
 * needs; Place then changes the state, styles and geometry together. ownNormalRect is saved only
 * on leaving the normal state, so it survives a window being maximised and then minimised.
 * ownRestoresMaximized remembers that a minimised window was maximised before.
 */
#include "platform/ui/own_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/min_max_info.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_styles.h"

namespace {

QRect AvailableArea(const Window& window) {
  QScreen* screen = window.Outer() != nullptr ? window.Outer()->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect WholeRect(const Window& window) {
  QWidget* outer = window.Outer();
  return QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

// The first place along the bottom of the area that no other minimised window takes.
QRect FreeMinimizedPlace(const Window& window, const QRect& area) {
  int width = GetSystemMetrics(SM_CXMINIMIZED), height = GetSystemMetrics(SM_CYMINIMIZED);
  // At least one per row, so the division and remainder below hold for an area narrower than one
  // bar.
  int perRow = std::max(1, area.width() / width);
  for (int slot = 0;; ++slot) {
    // Slots run from left to right, then in rows upwards. With 6 per row, slot 7 is the second
    // place in the second row. The + 1 is there because QRect::bottom() is the last row inside the
    // area.
    QRect place(area.left() + (slot % perRow) * width, area.bottom() + 1 - (slot / perRow + 1) * height, width, height);
    bool taken = false;
    for (const std::shared_ptr<Window>& other : AllWindowObjects()) {
      if (other.get() == &window || other->ownState != Window::OwnState::kMinimized || !other->widget) continue;
      if (WholeRect(*other).intersects(place)) taken = true;
    }
    // Once the rows pass the top of the area the place is returned even if taken, which ends the
    // loop.
    if (!taken || place.top() < area.top()) return place;
  }
}

// Puts the window into a state at a rectangle: the styles say it, the size limits of the
// normal state give way, and WM_SIZE is sent even when the size stays.
void Place(const std::shared_ptr<Window>& window, Window::OwnState state, const QRect& rect) {
  window->ownState = state;
  window->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
  if (state == Window::OwnState::kMaximized) window->style |= WS_MAXIMIZE;
  if (state == Window::OwnState::kMinimized) window->style |= WS_MINIMIZE;
  ApplyTrackingLimits(window);
  // No real width is -1, so the size counts as changed; this has to come before PlaceWindow.
  window->reportedWidth = -1;
  PlaceWindow(*window, rect);
  if (state != Window::OwnState::kMinimized) RaiseWithOwnedWindows(*window);
  InvalidateNonClient(*window);
}

}  // namespace

bool PlacesItself(const Window& window) { return window.parent == 0 && !WindowManagerPresent(); }

bool MinimizesItself(const Window& window) {
  return window.parent == 0 && (window.owner != 0 || !WindowManagerPresent());
}

void MaximizeItself(const std::shared_ptr<Window>& window) {
  // In the other states the window's present rectangle is the maximised or minimised one, and
  // saving it would lose the normal one.
  if (window->ownState == Window::OwnState::kNormal) window->ownNormalRect = WholeRect(*window);
  window->ownRestoresMaximized = false;
  Place(window, Window::OwnState::kMaximized, AvailableArea(*window));
}

void MinimizeItself(const std::shared_ptr<Window>& window) {
  // A second pass would find the state minimised and clear ownRestoresMaximized.
  if (window->ownState == Window::OwnState::kMinimized) return;
  // One a window manager maximised is taken back to its normal rectangle first, and maximised
  // again on restore.
  bool managerMaximized = window->ownState == Window::OwnState::kNormal && window->Outer()->isMaximized();
  if (managerMaximized) {
    window->ownNormalRect = window->Outer()->normalGeometry();
    window->Outer()->showNormal();
  } else if (window->ownState == Window::OwnState::kNormal) {
    window->ownNormalRect = WholeRect(*window);
  }
  window->ownRestoresMaximized = managerMaximized || window->ownState == Window::OwnState::kMaximized;
  Place(window, Window::OwnState::kMinimized, FreeMinimizedPlace(*window, AvailableArea(*window)));
}

void RestoreItself(const std::shared_ptr<Window>& window, bool normal) {
  if (window->ownState == Window::OwnState::kNormal) return;
  if (window->ownState == Window::OwnState::kMinimized && window->ownRestoresMaximized && !normal) {
    window->ownRestoresMaximized = false;
    // False for an owned window that shrank by itself while a window manager runs. It goes back to
    // its normal rectangle first, so that is the one it has when the manager maximises it.
    if (PlacesItself(*window)) {
      Place(window, Window::OwnState::kMaximized, AvailableArea(*window));
    } else {
      // The window manager maximises it, as it did before.
      Place(window, Window::OwnState::kNormal, window->ownNormalRect);
      window->Outer()->showMaximized();
    }
    return;
  }
  window->ownRestoresMaximized = false;
  Place(window, Window::OwnState::kNormal, window->ownNormalRect);
}

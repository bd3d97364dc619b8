/*
 * Shows, places and measures windows by driving their Qt widgets, and sends the messages that tell
 * a window about the change. Outer() is the widget that is positioned, shown and stacked, while
 * the area of `widget` is the client area. A new size is set in a fixed order: tracking limits,
 * then PlaceWindow, then ReportGeometry, which sends WM_SIZE and WM_MOVE only for values that
 * differ from the last reported ones. Messages run window procedures that may destroy the window,
 * so its object is held by a shared pointer across them.
 */
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/base/last_error.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/min_max_info.h"
#include "platform/ui/own_placement.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_activation.h"
#include "platform/ui/window.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_styles.h"

namespace {

// Without a widget the origin is (0, 0), so the conversions built on it leave points unchanged.
QPoint ClientOrigin(const std::shared_ptr<Window>& window) {
  if (!window->widget) return QPoint();
  return window->widget->mapToGlobal(QPoint(0, 0));
}

}  // namespace

void PlaceWindow(Window& window, const QRect& rect) {
  // A negative width or height becomes 0: a size of -5 by 20 is placed as 0 by 20.
  QRect r(rect.topLeft(), rect.size().expandedTo(QSize(0, 0)));
  window.Outer()->setGeometry(r);
  // The parts inside the outer widget are laid out only once it has its new size.
  LayoutFrame(window);
}

void ReportGeometry(const std::shared_ptr<Window>& window) {
  if (!window->widget) return;
  // The image follows the widget's size even while the window is being made, when no messages may
  // go out yet.
  ResizeWindowImage(window);
  if (!window->created || window->destroying) return;
  // The position is the outer widget's, the size that of the client area.
  QRect g(window->Outer()->pos(), window->widget->size());
  HWND hwnd = window->hwnd;
  if (g.width() != window->reportedWidth || g.height() != window->reportedHeight) {
    // Stored before sending, so a handler that leads back here with the same size does not get
    // WM_SIZE again.
    window->reportedWidth = g.width();
    window->reportedHeight = g.height();
    WPARAM kind = IsZoomed(hwnd) ? SIZE_MAXIMIZED : IsIconic(hwnd) ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(g.width(), g.height()));
    ApplyTrackingLimits(window);
  }
  if (g.x() != window->reportedX || g.y() != window->reportedY) {
    window->reportedX = g.x();
    window->reportedY = g.y();
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(g.x(), g.y()));
  }
}

BOOL ShowWindow(HWND hwnd, int command) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FALSE;
  bool wasVisible = (window->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  // Sent before the style changes, so a handler still sees the old visibility. Showing a window
  // that is already shown sends nothing.
  if (show != wasVisible) SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  // The handler may have destroyed the window; the shared pointer keeps the object readable, but
  // its widget may be gone.
  if (!FindWindowObject(hwnd) || !window->widget) return wasVisible ? TRUE : FALSE;
  QWidget* widget = window->Outer();
  if (show) ApplyTrackingLimits(window);
  // The owner's Qt window may have been made anew since (Qt writes the relation as it shows).
  auto stayAboveOwner = [&] {
    if (!show || window->parent != 0 || window->owner == 0) return;
    if (std::shared_ptr<Window> owner = FindWindowObject(window->owner); owner && owner->widget)
      StayAboveOwner(widget, owner->Outer());
  };
  stayAboveOwner();
  // This style bit, not Qt's own visibility, is what wasVisible and IsWindowVisible read.
  if (show) window->style |= WS_VISIBLE;
  else window->style &= ~WS_VISIBLE;
  switch (command) {
    case SW_HIDE: widget->hide(); break;
    case SW_SHOWMAXIMIZED:
      // Some windows are maximised or minimised by the layer itself, and their widget is then
      // merely shown; the rest are left to Qt and the window manager.
      if (PlacesItself(*window)) {
        MaximizeItself(window);
        widget->show();
      } else {
        // An owned window the layer minimised comes back first, for the manager to maximise.
        if (window->ownState != Window::OwnState::kNormal) RestoreItself(window, true);
        widget->showMaximized();
      }
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      if (MinimizesItself(*window)) {
        MinimizeItself(window);
        widget->show();
      } else {
        widget->showMinimized();
      }
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      if (window->ownState != Window::OwnState::kNormal) {
        RestoreItself(window, command == SW_SHOWNORMAL);
        widget->show();
      } else {
        widget->showNormal();
      }
      break;
    default: widget->show(); break;
  }
  stayAboveOwner();  // a window of the normal type lost it as Qt showed it
  // Only top-level windows are activated, and not for the commands that show without activating.
  if (show && window->parent == 0 && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
      command != SW_SHOWMINNOACTIVE) {
    NoteShownActive(hwnd);
    widget->activateWindow();  // the window manager may refuse
  }
  // Activation passes on only when a top-level window that was visible and active has been hidden.
  if (!show && wasVisible && window->parent == 0 && GetActiveWindow() == hwnd) ActivateAfterLeaving(hwnd);
  // Maximising, minimising or restoring may have changed the size or position, so they are
  // reported last.
  ReportGeometry(window);
  return wasVisible ? TRUE : FALSE;
}

// Climbs to the top-level window: a visible child of a hidden parent gives FALSE, and so does a
// chain that breaks off on the way. Owners are not looked at.
BOOL IsWindowVisible(HWND hwnd) {
  for (std::shared_ptr<Window> w = FindWindowObject(hwnd); w; w = FindWindowObject(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (w->parent == 0) return TRUE;
  }
  return FALSE;
}

BOOL IsIconic(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FALSE;
  // The state may be the layer's own or one that Qt reports, so both are asked.
  return window->ownState == Window::OwnState::kMinimized || window->Outer()->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FALSE;
  return window->ownState == Window::OwnState::kMaximized || window->Outer()->isMaximized() ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  // The limits the window answers now bind this size, as they do on Windows: a window whose
  // limits shrank since its last size may be made smaller at once.
  ApplyTrackingLimits(window);
  PlaceWindow(*window, QRect(x, y, width, height));
  ReportGeometry(window);
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  QWidget* widget = window->Outer();
  QRect g = widget->geometry();
  // A part the flags exclude takes its present value, so PlaceWindow can be given a full
  // rectangle.
  if (flags & SWP_NOMOVE) {
    x = g.x();
    y = g.y();
  }
  if (flags & SWP_NOSIZE) {
    width = g.width();
    height = g.height();
  }
  // The border has to be up to date before PlaceWindow, which lays out the frame. The styles used
  // are those already stored in the window.
  if ((flags & SWP_FRAMECHANGED) && window->parent != 0) {
    if (auto* frame = dynamic_cast<WindowFrame*>(window->frame.data())) {
      frame->SetStyles(window->style, window->exStyle);
      window->border = ChildBorderWidth(window->style, window->exStyle);
    }
  }
  if (!(flags & SWP_NOSIZE)) ApplyTrackingLimits(window);
  PlaceWindow(*window, QRect(x, y, width, height));
  if (!(flags & SWP_NOZORDER)) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) RaiseWithOwnedWindows(*window);
    else if (insertAfter == HWND_BOTTOM) widget->lower();
    else if (std::shared_ptr<Window> after = FindWindowObject(insertAfter); after && after->widget)
      widget->stackUnder(after->Outer());
    if (insertAfter == HWND_TOPMOST) window->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) window->exStyle &= ~WS_EX_TOPMOST;
  }
  ReportGeometry(window);
  // SW_SHOWNA shows the window without the activation that SW_SHOW would ask for.
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  if (!(flags & SWP_NOREDRAW) && !(flags & SWP_NOSIZE)) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
  // The zeros are not used: with both flags set the window keeps its position and size and only
  // the stacking changes.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget || rect == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  QSize size = window->widget->size();
  *rect = RECT{0, 0, size.width(), size.height()};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (rect == nullptr) return FALSE;
  if (hwnd == GetDesktopWindow()) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // A RECT ends just past its last pixel, while QRect's right() is that last pixel, so left plus
    // width is used: a screen 1920 wide at 0 gives a right of 1920. With no screen, 800 by 600 is
    // assumed.
    QRect g = screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
    *rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
  }
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  // The outer widget is measured, so the frame counts here, unlike in GetClientRect.
  QPoint origin = window->Outer()->mapToGlobal(QPoint(0, 0));
  QSize size = window->Outer()->size();
  *rect = RECT{origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || point == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  QPoint origin = ClientOrigin(window);
  point->x += origin.x();
  point->y += origin.y();
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || point == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  QPoint origin = ClientOrigin(window);
  point->x -= origin.x();
  point->y -= origin.y();
  return TRUE;
}

// Sending (0, 0) through both conversions gives one offset that fits all the points. With client
// origins (100, 50) and (30, 20) it is (70, 30), so (5, 5) becomes (75, 35). The offset is
// returned even when `points` is null.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT origin{0, 0};
  if (from != 0 && from != GetDesktopWindow()) ClientToScreen(from, &origin);
  if (to != 0 && to != GetDesktopWindow()) ScreenToClient(to, &origin);
  for (UINT i = 0; points != nullptr && i < count; ++i) {
    points[i].x += origin.x;
    points[i].y += origin.y;
  }
  // Each offset is cut to 16 bits: -10 is stored as 0xFFF6 and has to be read back as a signed
  // 16-bit value.
  return int(MAKELONG(WORD(origin.x), WORD(origin.y)));
}

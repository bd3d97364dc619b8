#include "platform/ui/window_paint.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>
#include <thread>

#include "platform/base/last_error.h"
#include "platform/ui/device_context.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

QRegion ClientRegion(const Window& window) {
  return QRegion(QRect(QPoint(0, 0), window.image.size()));
}

QRect ToQRect(const RECT& r) {
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// Has Qt show a window's image anew over `region`, less where children that paint every pixel
// of theirs lie: their pictures are unchanged, and the window's pixels beneath them are never
// seen (a child that shows its parent through takes them when it paints itself).
void ShowOnScreen(QWidget* widget, const QRegion& region) {
  QRegion shown = region;
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow() || !child->isVisible() || !child->testAttribute(Qt::WA_OpaquePaintEvent) ||
        !child->mask().isEmpty()) {
      continue;
    }
    shown -= child->geometry();
    if (shown.isEmpty()) return;
  }
  widget->update(shown);
}

void Invalidate(const std::shared_ptr<Window>& window, const QRegion& region, bool erase) {
  QRegion part = region.intersected(ClientRegion(*window));
  if (part.isEmpty()) return;
  window->invalid += part;
  if (erase) window->eraseNeeded = true;
  if (window->widget) ShowOnScreen(window->widget, part);
}

bool RedrawSuppressed(const std::shared_ptr<Window>& window) {
  for (std::shared_ptr<Window> w = window; w; w = FindWindowObject(w->parent)) {
    if (w->redrawOff) return true;
  }
  return false;
}

// What a child shows where it draws nothing: its parent's pixels beneath it, as on a screen
// that parent and child share, and for WS_EX_TRANSPARENT also the siblings beneath it. So a
// group box, a static text with a hollow brush or a window that does not erase shows its
// parent's background.
void ShowWhatLiesBeneath(Window& window, const QRegion& region) {
  std::shared_ptr<Window> parent = FindWindowObject(window.parent);
  if (!parent || !parent->widget || !window.widget || region.isEmpty()) return;
  QPoint offset = window.widget->mapTo(parent->widget, QPoint(0, 0));
  QPainter painter(&window.image);
  painter.setClipRegion(region);
  painter.drawImage(-offset, parent->image);
  if (!(window.exStyle & WS_EX_TRANSPARENT)) return;
  // Qt stacks a parent's child widgets in the order of its children: earlier ones lie beneath.
  for (QObject* object : parent->widget->children()) {
    auto* sibling = qobject_cast<QWidget*>(object);
    if (sibling == nullptr) continue;
    if (sibling == window.Outer()) break;
    std::shared_ptr<Window> below = WindowOfWidget(sibling);
    for (QObject* inner : sibling->children()) {  // a framed sibling's client widget
      if (below) break;
      if (auto* w = qobject_cast<QWidget*>(inner)) below = WindowOfWidget(w);
    }
    if (!below || !below->widget || !sibling->isVisible()) continue;
    painter.drawImage(below->widget->mapTo(parent->widget, QPoint(0, 0)) - offset, below->image);
  }
}

}  // namespace

void SetRedraw(const std::shared_ptr<Window>& window, bool on) {
  window->redrawOff = !on;
  // A window of ours keeps showing its image; a control that is a Qt widget of its own stops
  // painting in Qt.
  if (window->windowClass->widgetFactory && window->widget) window->widget->setUpdatesEnabled(on);
}

void ResizeWindowImage(const std::shared_ptr<Window>& window) {
  if (!window->widget) return;
  QSize size = window->widget->size().expandedTo(QSize(1, 1));
  if (window->image.size() == size) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(ColorOf(0xFFFFFF));
  if (!window->image.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, window->image);
  }
  window->image = resized;
  window->invalid = ClientRegion(*window);
  window->eraseNeeded = true;
  window->widget->update();
}

void PaintInvalidParts(const std::shared_ptr<Window>& window) {
  if (window->invalid.isEmpty() || window->paintDepth > 0 || window->destroying || RedrawSuppressed(window)) return;
  ++window->paintDepth;
  window->paintRegion = window->invalid;
  ShowWhatLiesBeneath(*window, window->paintRegion);
  SendMessageA(window->hwnd, WM_PAINT, 0, 0);
  // A procedure that never called BeginPaint leaves the region valid all the same: Qt will
  // not ask again, and the image keeps what was drawn.
  window->invalid -= window->paintRegion;
  window->paintRegion = QRegion();
  --window->paintDepth;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  // A control that changes item by item invalidates its whole client area each time: when all
  // of it is invalid already, only the widget is told again.
  if (rect == nullptr && (window->eraseNeeded || !erase) && window->invalid.rectCount() == 1 &&
      window->invalid.boundingRect() == QRect(QPoint(0, 0), window->image.size())) {
    if (window->widget) window->widget->update(window->invalid.boundingRect());
    return TRUE;
  }
  Invalidate(window, rect != nullptr ? QRegion(ToQRect(*rect)) : ClientRegion(*window),
             erase != FALSE);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  std::shared_ptr<GdiRegion> r = FindGdiObject<GdiRegion>(region);
  Invalidate(window, r ? r->region : ClientRegion(*window), erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (rect == nullptr) window->invalid = QRegion();
  else window->invalid -= QRegion(ToQRect(*rect));
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FALSE;
  QRegion region = window->paintDepth > 0 ? window->invalid + window->paintRegion : window->invalid;
  QRect box = region.boundingRect();
  if (rect != nullptr) {
    *rect = region.isEmpty() ? RECT{0, 0, 0, 0}
                             : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  }
  return region.isEmpty() ? FALSE : TRUE;
}

namespace {

constexpr qint64 kExposeWaitMs = 500;

// A top-level window just shown is on the screen only once the window system has exposed it,
// which Qt learns in its event loop. UpdateWindow waits for that a moment and shows the
// window's image at once, as an updated window shows on the platform the program was written
// for, so that a picture shown before a busy while (the start-up splash) is seen.
void ShowOnScreenNow(Window& window) {
  QWidget* outer = window.Outer();
  if (window.parent != 0 || outer == nullptr || !outer->isVisible()) return;
  QWindow* handle = outer->windowHandle();
  if (handle == nullptr || handle->isExposed()) return;
  QElapsedTimer waited;
  waited.start();
  while (!handle->isExposed() && waited.elapsed() < kExposeWaitMs) {
    HandlePendingQtEvents();
    if (!handle->isExposed()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (handle->isExposed()) outer->repaint();
}

}  // namespace

BOOL UpdateWindow(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  // WM_PAINT goes at once into the window's image; Qt shows the image when it next paints,
  // whether or not the window system has exposed the window yet.
  if (IsWindowVisible(hwnd) && !window->invalid.isEmpty()) {
    QRegion painted = window->invalid;
    PaintInvalidParts(window);
    if (window->widget) ShowOnScreen(window->widget, painted);
  }
  ShowOnScreenNow(*window);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (flags & RDW_INVALIDATE) {
    if (region != 0) InvalidateRgn(hwnd, region, (flags & RDW_ERASE) ? TRUE : FALSE);
    else InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_ALLCHILDREN) {
      for (HWND child : window->children) RedrawWindow(child, nullptr, 0, flags & ~RDW_UPDATENOW);
    }
  }
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || paint == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  *paint = PAINTSTRUCT{};
  if (window->paintDepth == 0) {
    // Painting outside the paint event: the whole invalid part, or everything.
    window->paintRegion = window->invalid.isEmpty() ? ClientRegion(*window) : window->invalid;
    window->invalid = QRegion();
  }
  HDC dc = CreatePaintContext(window);
  paint->hdc = dc;
  QRect box = window->paintRegion.boundingRect();
  paint->rcPaint = window->paintRegion.isEmpty()
                       ? RECT{0, 0, 0, 0}
                       : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  if (window->eraseNeeded) {
    window->eraseNeeded = false;
    paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
  }
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  DeleteDC(paint->hdc);
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (window && window->paintDepth == 0) {
    if (window->widget) ShowOnScreen(window->widget, window->paintRegion);
    window->paintRegion = QRegion();
  }
  return TRUE;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  QRect area = scroll != nullptr ? ToQRect(*scroll) : window->image.rect();
  if (clip != nullptr) area &= ToQRect(*clip);
  QImage moved = window->image.copy(area);
  {
    QPainter painter(&window->image);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft() + QPoint(dx, dy), moved);
  }
  QRegion uncovered = QRegion(area).subtracted(QRegion(area.translated(dx, dy)));
  window->invalid.translate(dx, dy);
  Invalidate(window, uncovered, true);
  if (window->widget) window->widget->update(area);
  if (scroll == nullptr) {
    for (HWND child : window->children) {
      std::shared_ptr<Window> c = FindWindowObject(child);
      if (c && c->widget) c->Outer()->move(c->Outer()->pos() + QPoint(dx, dy));
    }
  }
  return TRUE;
}

#include "platform/ui/top_level_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/menus.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/rect.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_widget.h"

namespace {

UINT ButtonMessage(Qt::MouseButton button, UINT left, UINT right, UINT middle) {
  if (button == Qt::RightButton) return right;
  if (button == Qt::MiddleButton) return middle;
  return left;
}

HWND KeyTarget(HWND frame) { return GetFocus() != 0 ? GetFocus() : frame; }

}  // namespace

TopLevelFrame::TopLevelFrame(HWND hwnd) : QWidget(nullptr), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

bool TopLevelFrame::event(QEvent* e) {
  WidgetEventScope scope;
  return QWidget::event(e);
}

void TopLevelFrame::paintEvent(QPaintEvent* e) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (!window) return;
  PaintNonClient(window);
  QPainter painter(this);
  // Part by part: the frame's strips around the client area, not the box that holds them.
  for (const QRect& part : e->region()) painter.drawImage(part, window->frameImage, part);
}

void TopLevelFrame::changeEvent(QEvent* e) {
  // Caption and frame look the same enabled or disabled (a modal dialog's owner keeps them).
  if (e->type() == QEvent::EnabledChange) return;
  QWidget::changeEvent(e);
}

void TopLevelFrame::resizeEvent(QResizeEvent*) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (!window) return;
  LayoutTopLevelFrame(*window);
  ReportGeometry(window);
}

void TopLevelFrame::moveEvent(QMoveEvent*) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (window) ReportGeometry(window);
}

void TopLevelFrame::closeEvent(QCloseEvent* e) {
  // The window decides, as for the caption's close button.
  e->ignore();
  if (FindWindowObject(hwnd_)) SendMessageA(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TopLevelFrame::mousePressEvent(QMouseEvent* e) {
  PostMouseMessage(hwnd_, this, e, ButtonMessage(e->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN));
}

void TopLevelFrame::mouseReleaseEvent(QMouseEvent* e) {
  PostMouseMessage(hwnd_, this, e, ButtonMessage(e->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP));
}

void TopLevelFrame::mouseDoubleClickEvent(QMouseEvent* e) {
  // The non-client area always takes double clicks (a caption's maximises).
  PostMouseMessage(hwnd_, this, e, ButtonMessage(e->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK));
}

void TopLevelFrame::mouseMoveEvent(QMouseEvent* e) { PostMouseMessage(hwnd_, this, e, WM_MOUSEMOVE); }

void TopLevelFrame::keyPressEvent(QKeyEvent* e) {
  if (!PostKeyMessage(KeyTarget(hwnd_), e, true) && !e->text().isEmpty()) {
    PostCommittedText(KeyTarget(hwnd_), e->text());
  }
}

void TopLevelFrame::keyReleaseEvent(QKeyEvent* e) { PostKeyMessage(KeyTarget(hwnd_), e, false); }

bool HasMenuBar(const Window& window) {
  return window.parent == 0 && window.id != 0 && !(window.style & WS_MINIMIZE) && IsMenu(HMENU(window.id));
}

TopLevelFrame* TopLevelFrameOf(const Window& window) {
  if (window.parent != 0) return nullptr;
  return dynamic_cast<TopLevelFrame*>(window.frame.data());
}

void LayoutTopLevelFrame(Window& window) {
  TopLevelFrame* frame = TopLevelFrameOf(window);
  if (frame == nullptr || !window.widget) return;
  QSize size = frame->size();
  if (window.frameImage.size() != size) {
    window.frameImage = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    window.frameImage.fill(ColorOf(GetSysColor(COLOR_BTNFACE)));  // the frame's face
    window.frameInvalid = true;
  }
  RECT client;
  if (window.created) {
    // The window's own answer, in its parent's (the screen's) coordinates. While it is being
    // made, the default: it is asked once WM_CREATE has been answered.
    QPoint at = frame->pos();
    client = RECT{at.x(), at.y(), at.x() + size.width(), at.y() + size.height()};
    SendMessageA(window.hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&client));
    OffsetRect(&client, -at.x(), -at.y());
  } else {
    client = DefaultNonClientLayout(window.style, window.exStyle, HasMenuBar(window), size.width(), size.height()).client;
  }
  window.widget->setGeometry(client.left, client.top, std::max<LONG>(0, client.right - client.left),
                             std::max<LONG>(0, client.bottom - client.top));
  InvalidateNonClient(window);
}

void InvalidateNonClient(Window& window) {
  window.frameInvalid = true;
  TopLevelFrame* frame = TopLevelFrameOf(window);
  if (frame == nullptr) return;
  // Only the frame's own parts: the client area shows the window's image, which stays as it is.
  QRegion nonClient(frame->rect());
  if (window.widget && window.widget->parentWidget() == frame && window.widget->isVisible()) {
    nonClient -= window.widget->geometry();
  }
  frame->update(nonClient);
}

void PaintNonClient(const std::shared_ptr<Window>& window) {
  if (!window->frameInvalid || window->destroying || TopLevelFrameOf(*window) == nullptr) return;
  window->frameInvalid = false;
  SendMessageA(window->hwnd, WM_NCPAINT, 1, 0);
}

#include "platform/ui/window_manager_frames.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <set>

namespace {

// The X server sets this bit on events another client sent (the window manager's notices).
constexpr uint8_t kSentEvent = 0x80;

class FrameFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & ~kSentEvent) {
      case XCB_REPARENT_NOTIFY: {
        auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        if (reparent->event != reparent->window) return false;
        if (IsRoot(reparent->parent)) framed_.erase(reparent->window);
        else framed_.insert(reparent->window);
        return false;
      }
      case XCB_CONFIGURE_NOTIFY: {
        auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if ((event->response_type & kSentEvent) || configure->event != configure->window) return false;
        QWindow* window = WindowOf(configure->window);
        if (window == nullptr) return false;
        if (!framed_.contains(configure->window)) {
          // Made while the window stood on the root: its place is the screen position. Qt
          // would ask the server instead, which may have put the window into a frame since.
          event->response_type |= kSentEvent;
          return false;
        }
        // A new size must reach Qt; the place inside the frame says nothing of the screen.
        QSize size = window->geometry().size() * window->devicePixelRatio();
        return size == QSize(configure->width, configure->height);
      }
      case XCB_DESTROY_NOTIFY: {
        auto* destroy = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        framed_.erase(destroy->window);
        return false;
      }
      default:
        return false;
    }
  }

 private:
  static bool IsRoot(xcb_window_t window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return true;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())); s.rem > 0;
         xcb_screen_next(&s)) {
      if (s.data->root == window) return true;
    }
    return false;
  }

  static QWindow* WindowOf(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->handle() != nullptr && window->winId() == WId(id)) return window;
    }
    return nullptr;
  }

  std::set<xcb_window_t> framed_;  // windows a manager holds in a frame
};

}  // namespace

void WatchWindowManagerFrames() {
  static QPointer<QCoreApplication> watched;
  static FrameFilter* filter = nullptr;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || watched == application) return;
  if (qGuiApp == nullptr || qGuiApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr) return;
  // One filter for the process; an application made anew (tests do) gets it again.
  if (filter == nullptr) filter = new FrameFilter;
  application->installNativeEventFilter(filter);
  watched = application;
}

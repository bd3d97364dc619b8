#include "platform/ui/min_max_info.h"

#include <QWidget>

#include "platform/ui/message_loop.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

MINMAXINFO DefaultLimits() {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  return MINMAXINFO{{0, 0},
                    {screenWidth, screenHeight},
                    {0, 0},
                    {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)},
                    {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)}};
}

void SetQtLimits(QWidget* outer, QSize minimum, QSize maximum) {
  if (outer->minimumSize() != minimum) outer->setMinimumSize(minimum);
  if (outer->maximumSize() != maximum) outer->setMaximumSize(maximum);
}

}  // namespace

bool AsksTrackingLimits(const Window& window) {
  if (window.parent != 0 || !window.created || window.destroying || !window.widget) return false;
  return !(window.style & WS_POPUP) || (window.style & WS_THICKFRAME);
}

MINMAXINFO AskTrackingLimits(const std::shared_ptr<Window>& window) {
  MINMAXINFO info = DefaultLimits();
  SendMessageA(window->hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info));
  return info;
}

void ApplyTrackingLimits(const std::shared_ptr<Window>& window) {
  if (!AsksTrackingLimits(*window)) return;
  if (window->ownState != Window::OwnState::kNormal) {
    SetQtLimits(window->Outer(), QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return;
  }
  const MINMAXINFO defaults = DefaultLimits();
  MINMAXINFO info = AskTrackingLimits(window);
  if (!window->widget || window->destroying) return;
  // The window system's own limits stand where the window left the defaults alone.
  // The limits are window sizes; Qt's apply to the widget, which may leave out what the window
  // system draws around it.
  QWidget* outer = window->Outer();
  RECT rect;
  GetWindowRect(window->hwnd, &rect);
  int extraWidth = (rect.right - rect.left) - outer->width(), extraHeight = (rect.bottom - rect.top) - outer->height();
  QSize minimum(0, 0), maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (info.ptMinTrackSize.x != defaults.ptMinTrackSize.x) minimum.setWidth(std::max(0, int(info.ptMinTrackSize.x) - extraWidth));
  if (info.ptMinTrackSize.y != defaults.ptMinTrackSize.y) minimum.setHeight(std::max(0, int(info.ptMinTrackSize.y) - extraHeight));
  if (info.ptMaxTrackSize.x != defaults.ptMaxTrackSize.x) maximum.setWidth(std::max(1, int(info.ptMaxTrackSize.x) - extraWidth));
  if (info.ptMaxTrackSize.y != defaults.ptMaxTrackSize.y) maximum.setHeight(std::max(1, int(info.ptMaxTrackSize.y) - extraHeight));
  maximum = maximum.expandedTo(minimum);
  SetQtLimits(outer, minimum, maximum);
}

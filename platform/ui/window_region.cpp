#include "platform/ui/window_region.h"

#include <QGuiApplication>

#include "platform/ui/gdi_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_paint.h"

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  if (region != 0) {
    std::shared_ptr<GdiRegion> shape = FindGdiObject<GdiRegion>(region);
    if (!shape) return 0;
    window->region = shape->region;
    window->hasRegion = true;
    DeleteObject(region);
  } else {
    window->region = QRegion();
    window->hasRegion = false;
  }
  // The desktop's shape of the window; platforms without one (offscreen) go by the record alone.
  if (QWidget* outer = window->Outer(); outer != nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    if (window->hasRegion) {
      outer->setMask(window->region);
    } else {
      outer->clearMask();
    }
  }
  if (redraw) {
    window->frameInvalid = true;
    RedrawWindow(hwnd, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  std::shared_ptr<GdiRegion> target = FindGdiObject<GdiRegion>(region);
  if (!window || !target || !window->hasRegion) return ERROR;
  target->region = window->region;
  return RegionKind(window->region);
}

bool IsOutsideWindowRegion(HWND hwnd, POINT screen) {
  for (HWND h = hwnd; h != 0;) {
    std::shared_ptr<Window> window = FindWindowObject(h);
    if (!window) return false;
    if (window->hasRegion) {
      RECT outer;
      GetWindowRect(h, &outer);
      if (!window->region.contains(QPoint(screen.x - outer.left, screen.y - outer.top))) return true;
    }
    h = window->parent;
  }
  return false;
}

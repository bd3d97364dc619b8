#include "platform/ui/device_context.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/last_error.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/printer_device.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr int kDotsPerInch = 96;

// Device coordinates stay within 27 bits, as GDI keeps them, so that a size or a sum made from
// two of them cannot overflow whatever a caller or a damaged metafile asks for.
constexpr double kLargestDeviceCoordinate = 1 << 27;

int DeviceCoordinate(double v) {
  if (std::isnan(v)) return 0;
  return int(std::lround(std::clamp(v, -kLargestDeviceCoordinate, kLargestDeviceCoordinate)));
}

}  // namespace

std::shared_ptr<DeviceContext> NewDeviceContext(DeviceContext::Kind kind) {
  auto dc = std::make_shared<DeviceContext>();
  dc->kind = kind;
  dc->state.penHandle = GetStockObject(BLACK_PEN);
  dc->state.brushHandle = GetStockObject(WHITE_BRUSH);
  dc->state.fontHandle = GetStockObject(SYSTEM_FONT);
  dc->state.pen = FindGdiObject<GdiPen>(dc->state.penHandle);
  dc->state.brush = FindGdiObject<GdiBrush>(dc->state.brushHandle);
  dc->state.font = FindGdiObject<GdiFont>(dc->state.fontHandle);
  return dc;
}

namespace {

// The screen's device context draws into an image of its own that nobody shows.
std::shared_ptr<GdiBitmap> ScreenImage() {
  static std::shared_ptr<GdiBitmap> screen = [] {
    auto bitmap = std::make_shared<GdiBitmap>();
    bitmap->image = QImage(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                           QImage::Format_RGB32);
    bitmap->image.fill(Qt::white);
    return bitmap;
  }();
  return screen;
}

QPainter::CompositionMode CompositionOf(int rop2) {
  switch (rop2) {
    case R2_BLACK: return QPainter::RasterOp_ClearDestination;
    case R2_WHITE: return QPainter::RasterOp_SetDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_Source;
  }
}

// The extents that count, with the isotropic adjustment applied.
void Extents(const DeviceContext& dc, double* sx, double* sy) {
  const DeviceContextState& s = dc.state;
  auto fixed = [&](double unitsPerInch) {
    *sx = dc.DotsPerInchX() / unitsPerInch;
    *sy = -dc.DotsPerInchY() / unitsPerInch;
  };
  switch (s.mapMode) {
    case MM_LOMETRIC: fixed(254.0); return;
    case MM_HIMETRIC: fixed(2540.0); return;
    case MM_LOENGLISH: fixed(100.0); return;
    case MM_HIENGLISH: fixed(1000.0); return;
    case MM_TWIPS: fixed(1440.0); return;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC: {
      *sx = s.windowExt.cx != 0 ? double(s.viewportExt.cx) / s.windowExt.cx : 1.0;
      *sy = s.windowExt.cy != 0 ? double(s.viewportExt.cy) / s.windowExt.cy : 1.0;
      if (s.mapMode == MM_ISOTROPIC) {
        double scale = std::min(std::fabs(*sx), std::fabs(*sy));
        *sx = std::copysign(scale, *sx);
        *sy = std::copysign(scale, *sy);
      }
      return;
    }
    default:
      *sx = 1.0;
      *sy = 1.0;
  }
}

template <class F>
auto WithContext(HDC dc, F f, decltype(f(std::declval<DeviceContext&>())) failure) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  if (!context) {
    SetLastError(ERROR_INVALID_HANDLE);
    return failure;
  }
  return f(*context);
}

}  // namespace

std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc) { return FindHandleAs<DeviceContext>(dc); }

QImage* DeviceContext::Target() {
  if (kind == Kind::Memory) return bitmap ? &bitmap->image : nullptr;
  if (kind == Kind::Printer) return printer ? PageDots(*printer) : nullptr;
  if (wholeWindow) return window ? &window->frameImage : nullptr;
  return window ? &window->image : nullptr;
}

QRect DeviceContext::Surface() const {
  if (kind == Kind::Printer) return printer ? QRect(QPoint(0, 0), printer->page.size()) : QRect();
  if (kind == Kind::Memory) return bitmap ? bitmap->image.rect() : QRect();
  if (!window) return QRect();
  return wholeWindow ? window->frameImage.rect() : window->image.rect();
}

bool DeviceContext::Records() const { return kind == Kind::Printer && printer && printer->page.recorded(); }

QRegion DeviceContext::DrawableRegion() {
  QRect surface = Surface();
  if (surface.isEmpty()) return QRegion();
  QRegion region(surface);
  if (kind == Kind::Paint) region &= window->paintRegion;
  if (state.clipped) region &= state.clip;
  return region;
}

int DeviceContext::DotsPerInchX() const { return printer ? printer->geometry.dpiX : kDotsPerInch; }
int DeviceContext::DotsPerInchY() const { return printer ? printer->geometry.dpiY : kDotsPerInch; }

QTransform DeviceContext::Transform() const {
  double sx, sy;
  Extents(*this, &sx, &sy);
  return QTransform(sx, 0, 0, sy, state.viewportOrg.x - state.windowOrg.x * sx,
                    state.viewportOrg.y - state.windowOrg.y * sy);
}

QPoint DeviceContext::ToDevice(int x, int y) const {
  if (state.mapMode == MM_TEXT) {
    return QPoint(DeviceCoordinate(double(x) - state.windowOrg.x + state.viewportOrg.x),
                  DeviceCoordinate(double(y) - state.windowOrg.y + state.viewportOrg.y));
  }
  QPointF p = Transform().map(QPointF(x, y));
  return QPoint(DeviceCoordinate(p.x()), DeviceCoordinate(p.y()));
}

QRect DeviceContext::ToDeviceRect(int left, int top, int right, int bottom) const {
  QPoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
  int t = std::min(a.y(), b.y()), btm = std::max(a.y(), b.y());
  return QRect(QPoint(l, t), QPoint(r - 1, btm - 1));
}

double DeviceContext::ScaleX() const {
  double sx, sy;
  Extents(*this, &sx, &sy);
  return std::fabs(sx);
}

double DeviceContext::ScaleY() const {
  double sx, sy;
  Extents(*this, &sx, &sy);
  return std::fabs(sy);
}

bool DeviceContext::Begin(QPainter& painter, bool) {
  if (state.rop2 == R2_NOP) return false;
  if (Records() && state.rop2 == R2_COPYPEN) {
    // A copy over the page is what the picture records in its own mode.
    if (!painter.begin(printer->page.NextPicture())) return false;
    painter.setClipRegion(DrawableRegion());
    return true;
  }
  QImage* image = Target();
  if (image == nullptr) return false;
  if (!painter.begin(image)) return false;
  painter.setClipRegion(DrawableRegion());
  painter.setCompositionMode(CompositionOf(state.rop2));
  return true;
}

bool DeviceContext::BeginCopy(QPainter& painter) {
  int rop2 = std::exchange(state.rop2, R2_COPYPEN);
  bool open = Begin(painter, false);
  state.rop2 = rop2;
  return open;
}

void DeviceContext::Touched(const QRect& deviceRect) {
  if (kind != Kind::Window || !window) return;
  if (wholeWindow && window->frame) window->frame->update(deviceRect);
  else if (!wholeWindow && window->widget) window->widget->update(deviceRect);
}

HDC CreatePaintContext(const std::shared_ptr<Window>& window) {
  std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Paint);
  dc->window = window;
  if (window->font != 0) {
    dc->state.fontHandle = window->font;
    if (auto font = FindGdiObject<GdiFont>(window->font)) dc->state.font = font;
  }
  return AddHandle(dc);
}

HDC GetDC(HWND hwnd) {
  EnsureApplication();
  if (hwnd == 0 || hwnd == GetDesktopWindow()) {
    std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Memory);
    dc->bitmap = ScreenImage();
    return AddHandle(dc);
  }
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Window);
  dc->window = window;
  return AddHandle(dc);
}

HDC GetWindowDC(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  // A window drawn by the layer's own frame has a non-client area to draw on; for the others
  // the window is its client area.
  if (!window || TopLevelFrameOf(*window) == nullptr) return GetDC(hwnd);
  std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Window);
  dc->window = window;
  dc->wholeWindow = true;
  return AddHandle(dc);
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

HDC CreateCompatibleDC(HDC) {
  EnsureApplication();
  // Every new memory context holds the same stock 1 by 1 monochrome bitmap.
  static HBITMAP defaultBitmap = [] {
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    FindGdiObject<GdiBitmap>(bitmap)->stock = true;
    return bitmap;
  }();
  std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Memory);
  dc->bitmapHandle = defaultBitmap;
  dc->bitmap = FindGdiObject<GdiBitmap>(defaultBitmap);
  return AddHandle(dc);
}

BOOL DeleteDC(HDC dc) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  if (!context) return FailWith(ERROR_INVALID_HANDLE);
  if (context->bitmap && context->bitmap->selectedInto == dc) context->bitmap->selectedInto = 0;
  RemoveHandle(dc);
  return TRUE;
}

HWND WindowFromDC(HDC dc) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  return context && context->window ? context->window->hwnd : 0;
}

int SaveDC(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) {
    c.saved.push_back(c.state);
    return int(c.saved.size());
  }, 0);
}

BOOL RestoreDC(HDC dc, int level) {
  return WithContext(dc, [level](DeviceContext& c) -> BOOL {
    int count = int(c.saved.size());
    int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count) return FALSE;
    c.state = c.saved[size_t(target - 1)];
    c.saved.resize(size_t(target - 1));
    return TRUE;
  }, FALSE);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
  return WithContext(dc, [kind](DeviceContext& c) -> HGDIOBJ {
    switch (kind) {
      case OBJ_PEN: return c.state.penHandle;
      case OBJ_BRUSH: return c.state.brushHandle;
      case OBJ_FONT: return c.state.fontHandle;
      case OBJ_BITMAP: return c.bitmapHandle;
      default: return 0;
    }
  }, HGDIOBJ(0));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  std::shared_ptr<DeviceContext> c = FindDeviceContext(dc);
  std::shared_ptr<GdiObject> o = FindGdiObject<GdiObject>(object);
  if (!c || !o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  HGDIOBJ previous = 0;
  switch (o->kind) {
    case OBJ_PEN:
      previous = c->state.penHandle;
      c->state.penHandle = object;
      c->state.pen = std::static_pointer_cast<GdiPen>(o);
      return previous;
    case OBJ_BRUSH:
      previous = c->state.brushHandle;
      c->state.brushHandle = object;
      c->state.brush = std::static_pointer_cast<GdiBrush>(o);
      return previous;
    case OBJ_FONT:
      previous = c->state.fontHandle;
      c->state.fontHandle = object;
      c->state.font = std::static_pointer_cast<GdiFont>(o);
      return previous;
    case OBJ_BITMAP: {
      auto bitmap = std::static_pointer_cast<GdiBitmap>(o);
      if (c->kind != DeviceContext::Kind::Memory) return HGDI_ERROR;
      if (!bitmap->stock && bitmap->selectedInto != 0 && bitmap->selectedInto != dc &&
          FindDeviceContext(bitmap->selectedInto)) {
        return 0;  // a bitmap is in one memory context at a time
      }
      previous = c->bitmapHandle;
      if (c->bitmap && c->bitmap->selectedInto == dc) c->bitmap->selectedInto = 0;
      c->bitmapHandle = object;
      c->bitmap = bitmap;
      if (!bitmap->stock) bitmap->selectedInto = dc;
      return previous;
    }
    case OBJ_REGION:
      return HGDIOBJ(SelectClipRgn(dc, object));
    default:
      return HGDI_ERROR;
  }
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return WithContext(dc, [color](DeviceContext& c) { return std::exchange(c.state.textColor, color); }, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) { return c.state.textColor; }, CLR_INVALID);
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
  return WithContext(dc, [color](DeviceContext& c) { return std::exchange(c.state.bkColor, color); }, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) { return c.state.bkColor; }, CLR_INVALID);
}
int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return WithContext(dc, [mode](DeviceContext& c) { return std::exchange(c.state.bkMode, mode); }, 0);
}
int GetBkMode(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) { return c.state.bkMode; }, 0);
}
int SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return WithContext(dc, [mode](DeviceContext& c) { return std::exchange(c.state.rop2, mode); }, 0);
}
int GetROP2(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) { return c.state.rop2; }, 0);
}
int SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return WithContext(dc, [mode](DeviceContext& c) { return std::exchange(c.state.polyFillMode, mode); }, 0);
}
int SetStretchBltMode(HDC dc, int mode) {
  return WithContext(dc, [mode](DeviceContext& c) { return std::exchange(c.state.stretchMode, mode); }, 0);
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    if (previous != nullptr) *previous = c.state.brushOrg;
    c.state.brushOrg = POINT{x, y};
    return TRUE;
  }, FALSE);
}

int SetMapMode(HDC dc, int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  return WithContext(dc, [mode](DeviceContext& c) {
    int old = c.state.mapMode;
    c.state.mapMode = mode;
    if (mode == MM_TEXT) {
      c.state.windowExt = SIZE{1, 1};
      c.state.viewportExt = SIZE{1, 1};
    }
    return old;
  }, 0);
}
int GetMapMode(HDC dc) {
  return WithContext(dc, [](DeviceContext& c) { return c.state.mapMode; }, 0);
}

namespace {
BOOL SetPoint(HDC dc, POINT DeviceContextState::*field, int x, int y, LPPOINT previous, bool offset) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    POINT& p = c.state.*field;
    if (previous != nullptr) *previous = p;
    p = offset ? POINT{p.x + x, p.y + y} : POINT{x, y};
    return TRUE;
  }, FALSE);
}
BOOL GetPoint(HDC dc, POINT DeviceContextState::*field, LPPOINT out) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    if (out != nullptr) *out = c.state.*field;
    return TRUE;
  }, FALSE);
}
BOOL SetExtent(HDC dc, SIZE DeviceContextState::*field, int x, int y, LPSIZE previous) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    if (previous != nullptr) *previous = c.state.*field;
    if (c.state.mapMode != MM_ISOTROPIC && c.state.mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    c.state.*field = SIZE{x, y};
    return TRUE;
  }, FALSE);
}
BOOL GetExtent(HDC dc, SIZE DeviceContextState::*field, LPSIZE out) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    if (out != nullptr) *out = c.state.*field;
    return TRUE;
  }, FALSE);
}
}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return SetPoint(dc, &DeviceContextState::windowOrg, x, y, previous, false);
}
BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) { return GetPoint(dc, &DeviceContextState::windowOrg, origin); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return SetPoint(dc, &DeviceContextState::viewportOrg, x, y, previous, false);
}
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) { return GetPoint(dc, &DeviceContextState::viewportOrg, origin); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  return SetPoint(dc, &DeviceContextState::viewportOrg, dx, dy, previous, true);
}
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  return SetPoint(dc, &DeviceContextState::windowOrg, dx, dy, previous, true);
}
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) {
  return SetExtent(dc, &DeviceContextState::windowExt, x, y, previous);
}
BOOL GetWindowExtEx(HDC dc, LPSIZE extent) { return GetExtent(dc, &DeviceContextState::windowExt, extent); }
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) {
  return SetExtent(dc, &DeviceContextState::viewportExt, x, y, previous);
}
BOOL GetViewportExtEx(HDC dc, LPSIZE extent) { return GetExtent(dc, &DeviceContextState::viewportExt, extent); }

BOOL LPtoDP(HDC dc, LPPOINT points, int count) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    for (int i = 0; points != nullptr && i < count; ++i) {
      QPoint p = c.ToDevice(points[i].x, points[i].y);
      points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
  }, FALSE);
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    bool invertible = false;
    QTransform inverse = c.Transform().inverted(&invertible);
    if (!invertible) return FALSE;
    for (int i = 0; points != nullptr && i < count; ++i) {
      QPointF p = inverse.map(QPointF(points[i].x, points[i].y));
      points[i] = POINT{LONG(std::lround(p.x())), LONG(std::lround(p.y()))};
    }
    return TRUE;
  }, FALSE);
}

namespace {
int ClipKind(DeviceContext& c) {
  return c.state.clipped ? RegionKind(c.state.clip) : SIMPLEREGION;
}
QRegion CurrentClip(DeviceContext& c) {
  if (c.state.clipped) return c.state.clip;
  return QRegion(c.Surface());
}
}  // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return WithContext(dc, [&](DeviceContext& c) {
    c.state.clip = CurrentClip(c).intersected(c.ToDeviceRect(left, top, right, bottom));
    c.state.clipped = true;
    return ClipKind(c);
  }, ERROR);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return WithContext(dc, [&](DeviceContext& c) {
    c.state.clip = CurrentClip(c).subtracted(c.ToDeviceRect(left, top, right, bottom));
    c.state.clipped = true;
    return ClipKind(c);
  }, ERROR);
}

int SelectClipRgn(HDC dc, HRGN region) {
  return WithContext(dc, [&](DeviceContext& c) {
    if (region == 0) {
      c.state.clipped = false;
      c.state.clip = QRegion();
      return SIMPLEREGION;
    }
    std::shared_ptr<GdiRegion> r = FindGdiObject<GdiRegion>(region);
    if (!r) return ERROR;
    c.state.clip = r->region;
    c.state.clipped = true;
    return ClipKind(c);
  }, ERROR);
}

int GetClipBox(HDC dc, LPRECT rect) {
  return WithContext(dc, [&](DeviceContext& c) {
    QRegion region = c.DrawableRegion();
    if (rect == nullptr) return ERROR;
    if (region.isEmpty()) {
      *rect = RECT{0, 0, 0, 0};
      return NULLREGION;
    }
    QRect box = region.boundingRect();
    POINT corners[2] = {{box.left(), box.top()}, {box.right() + 1, box.bottom() + 1}};
    bool invertible = false;
    QTransform inverse = c.Transform().inverted(&invertible);
    for (POINT& p : corners) {
      QPointF l = inverse.map(QPointF(p.x, p.y));
      p = POINT{LONG(std::lround(l.x())), LONG(std::lround(l.y()))};
    }
    *rect = RECT{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                 std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
    return RegionKind(region);
  }, ERROR);
}

BOOL PtVisible(HDC dc, int x, int y) {
  return WithContext(dc, [&](DeviceContext& c) -> BOOL {
    return c.DrawableRegion().contains(c.ToDevice(x, y)) ? TRUE : FALSE;
  }, FALSE);
}

int GetDeviceCaps(HDC dc, int index) {
  std::shared_ptr<DeviceContext> c = FindDeviceContext(dc);
  if (c && c->printer) return PrinterDeviceCaps(*c->printer, index);
  QSize size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  bool monochrome = c && c->kind == DeviceContext::Kind::Memory && c->bitmap && c->bitmap->monochrome;
  switch (index) {
    case DRIVERVERSION: return 0x0400;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    case HORZSIZE: return size.width() * 254 / (kDotsPerInch * 10);
    case VERTSIZE: return size.height() * 254 / (kDotsPerInch * 10);
    case BITSPIXEL: return monochrome ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB | RC_DIBTODEV;
    case ASPECTX:
    case ASPECTY: return 36;
    case LOGPIXELSX:
    case LOGPIXELSY: return kDotsPerInch;
    case SIZEPALETTE: return 0;
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
  }
}

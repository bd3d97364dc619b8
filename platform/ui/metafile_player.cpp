/*
 * Draws metafile records onto a device context by doing the whole mapping itself: coordinates pass
 * through the world, page and base transforms and reach the target as device pixels, with the
 * target held in MM_TEXT. The record players set state and then call the drawing methods. Pens,
 * brushes and fonts are only noted when selected; Realize makes the GDI objects, scaled to the
 * device, just before something is drawn with them. Saved states and the target's SaveDC levels
 * are kept in step. The constructor saves the target and the destructor restores it, so the player
 * must live for the whole playback.
 */
#include "platform/ui/metafile_player.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/gdi_paths.h"
#include "platform/ui/image_bitmap.h"

namespace {

// Maps NaN to 0 first, since std::clamp would let it through.
double Clamp(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -kLargestMetafileCoordinate, kLargestMetafileCoordinate);
}

QPointF Clamp(QPointF p) { return QPointF(Clamp(p.x()), Clamp(p.y())); }

// Builds the step from logical to device units so that the window origin lands on the viewport
// origin. The fixed modes count upwards, hence the negative y scale: MM_LOMETRIC at 96 dots per
// inch scales by 96/254, about 0.378, and by -0.378. MM_TEXT takes the default case and only
// shifts.
QTransform PageTransform(const MetafileMapping& m) {
  double sx = 1, sy = 1;
  auto fixed = [&](double unitsPerInch) {
    sx = m.dpiX / unitsPerInch;
    sy = -m.dpiY / unitsPerInch;
  };
  switch (m.mode) {
    case MM_LOMETRIC: fixed(254.0); break;
    case MM_HIMETRIC: fixed(2540.0); break;
    case MM_LOENGLISH: fixed(100.0); break;
    case MM_HIENGLISH: fixed(1000.0); break;
    case MM_TWIPS: fixed(1440.0); break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
      sx = m.windowExt.width() != 0 ? m.viewportExt.width() / m.windowExt.width() : 1.0;
      sy = m.windowExt.height() != 0 ? m.viewportExt.height() / m.windowExt.height() : 1.0;
      if (m.mode == MM_ISOTROPIC) {
        // Both axes take the smaller scale but keep their own direction: a window of 100 by 100 on
        // a viewport of 200 by -300 gives 2 and -2.
        double scale = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(scale, sx);
        sy = std::copysign(scale, sy);
      }
      break;
    default: break;
  }
  return QTransform(sx, 0, 0, sy, m.viewportOrg.x() - m.windowOrg.x() * sx,
                    m.viewportOrg.y() - m.windowOrg.y() * sy);
}

int Rounded(double v) { return int(std::lround(std::clamp(v, -1e9, 1e9))); }

// The angle (degrees, counter-clockwise as seen) at which the line from the ellipse's centre
// towards `p` meets it, as the parameter QPainterPath::arcTo takes.
double EllipseAngle(const QRectF& box, QPointF p) {
  double a = box.width() / 2, b = box.height() / 2;
  QPointF c = box.center();
  // Device y grows downwards, so it is turned over. Dividing by the half axes undoes the stretch:
  // in a box 200 by 100, a point 100 right of and 50 above the centre gives 45 degrees, not about
  // 27.
  double dx = p.x() - c.x(), dy = c.y() - p.y();
  if (a <= 0 || b <= 0) return 0;
  return std::atan2(dy / b, dx / a) * 180.0 / M_PI;
}

}  // namespace

// The order matters: the level is saved first for the destructor, then clip and current position
// are read while the caller's mapping still applies, and only then is the mapping reset. With
// `keepObjects` the target's own pen, brush and font stay in use until a record selects others.
MetafilePlayer::MetafilePlayer(HDC target, const MetafileMapping& mapping, const QTransform& base,
                               bool keepObjects)
    : target_(target), base_(base) {
  state_.mapping = mapping;
  targetLevel_ = SaveDC(target_);
  if (std::shared_ptr<DeviceContext> dc = FindDeviceContext(target_)) {
    targetClipped_ = dc->state.clipped;
    targetClip_ = dc->state.clip;
    state_.polyFillMode = dc->state.polyFillMode;
    state_.textAlign = dc->state.textAlign;
    // The position goes to device pixels through the caller's mapping and back through the
    // player's, so that the first LineTo starts where the caller left off.
    state_.position = Transform().inverted().map(QPointF(dc->ToDevice(dc->state.position.x, dc->state.position.y)));
  }
  // The target draws in its own pixels; the player does all the mapping.
  ::SetMapMode(target_, MM_TEXT);
  SetWindowOrgEx(target_, 0, 0, nullptr);
  SetViewportOrgEx(target_, 0, 0, nullptr);
  if (!keepObjects) {
    state_.pen = LOGPEN{UINT(PS_SOLID), {0, 0}, RGB(0, 0, 0)};
    state_.brush = MetafileBrush{};
    SelectObject(target_, GetStockObject(SYSTEM_FONT));
    SetTextColor(target_, RGB(0, 0, 0));
    SetBkColor(target_, RGB(255, 255, 255));
    SetBkMode(target_, OPAQUE);
    SetROP2(target_, R2_COPYPEN);
    state_.polyFillMode = ALTERNATE;
    state_.textAlign = 0;
  }
  ::SetPolyFillMode(target_, state_.polyFillMode);
}

MetafilePlayer::~MetafilePlayer() {
  // Restoring comes first: it takes the player's pen, brush and font out of the target, and GDI
  // does not delete an object that is still selected.
  RestoreDC(target_, targetLevel_);
  DeleteObject(pen_);
  DeleteObject(brush_);
  DeleteObject(font_);
}

// Qt applies the left factor first: world, then page, then base.
QTransform MetafilePlayer::Transform() const { return state_.world * PageTransform(state_.mapping) * base_; }

QPoint MetafilePlayer::Device(QPointF p) const {
  QPointF d = Transform().map(Clamp(p));
  return QPoint(Rounded(d.x()), Rounded(d.y()));
}

// Sorts the corners, so a mirrored mapping still gives a proper rectangle. QRect counts its right
// edge as inside: corners at 10 and 30 give right() 30 but width() 21, so callers pass right() as
// the exclusive edge.
QRect MetafilePlayer::DeviceRect(double left, double top, double right, double bottom) const {
  QPoint a = Device(QPointF(left, top)), b = Device(QPointF(right, bottom));
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));  // right, bottom exclusive
}

// The device length of one logical x unit. It is never negative and holds under rotation too: m11
// 0 and m12 2 give 2.
double MetafilePlayer::ScaleX() const {
  QTransform t = Transform();
  return std::hypot(t.m11(), t.m12());
}

double MetafilePlayer::ScaleY() const {
  QTransform t = Transform();
  return std::hypot(t.m21(), t.m22());
}

void MetafilePlayer::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
  state_.mapping.mode = mode;
  if (mode == MM_TEXT) {
    state_.mapping.windowExt = QSizeF(1, 1);
    state_.mapping.viewportExt = QSizeF(1, 1);
  }
  MappingChanged();
}

void MetafilePlayer::SetWindowOrg(double x, double y) {
  state_.mapping.windowOrg = Clamp(QPointF(x, y));
  MappingChanged();
}

void MetafilePlayer::SetViewportOrg(double x, double y) {
  state_.mapping.viewportOrg = Clamp(QPointF(x, y));
  MappingChanged();
}

void MetafilePlayer::OffsetWindowOrg(double dx, double dy) {
  SetWindowOrg(state_.mapping.windowOrg.x() + dx, state_.mapping.windowOrg.y() + dy);
}

void MetafilePlayer::OffsetViewportOrg(double dx, double dy) {
  SetViewportOrg(state_.mapping.viewportOrg.x() + dx, state_.mapping.viewportOrg.y() + dy);
}

void MetafilePlayer::SetWindowExt(double x, double y) {
  int mode = state_.mapping.mode;
  // Extents count only in the two scalable modes; in the others, and for a zero, the old extent
  // stays. A record must therefore set the mode before the extent.
  if ((mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) || x == 0 || y == 0) return;
  state_.mapping.windowExt = QSizeF(Clamp(x), Clamp(y));
  MappingChanged();
}

void MetafilePlayer::SetViewportExt(double x, double y) {
  int mode = state_.mapping.mode;
  if ((mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) || x == 0 || y == 0) return;
  state_.mapping.viewportExt = QSizeF(Clamp(x), Clamp(y));
  MappingChanged();
}

void MetafilePlayer::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  QSizeF e = state_.mapping.windowExt;
  SetWindowExt(e.width() * xNum / xDenom, e.height() * yNum / yDenom);
}

void MetafilePlayer::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  QSizeF e = state_.mapping.viewportExt;
  SetViewportExt(e.width() * xNum / xDenom, e.height() * yNum / yDenom);
}

void MetafilePlayer::SetWorldTransform(const QTransform& world) {
  if (!world.isInvertible() || !world.isAffine()) return;
  state_.world = world;
  MappingChanged();
}

void MetafilePlayer::ModifyWorldTransform(const QTransform& change, DWORD mode) {
  // Mode 1 resets to identity, 2 applies the change before the present world and 3 after it.
  switch (mode) {
    case 1: SetWorldTransform(QTransform()); break;
    case 2: SetWorldTransform(change * state_.world); break;
    case 3: SetWorldTransform(state_.world * change); break;
    default: break;
  }
}

// The two stacks grow and shrink together, so one index finds both the player's state and the
// target's level.
void MetafilePlayer::SaveState() {
  saved_.push_back(state_);
  targetLevels_.push_back(SaveDC(target_));
}

// A negative level counts back from the newest, a positive one from the oldest: with three saved,
// -1 is index 2 and 1 is index 0. Level 0 and levels out of range do nothing. The restored entry
// and those above it are dropped.
void MetafilePlayer::RestoreState(int level) {
  int count = int(saved_.size());
  int index = level < 0 ? count + level : level - 1;
  if (index < 0 || index >= count) return;
  state_ = saved_[size_t(index)];
  RestoreDC(target_, targetLevels_[size_t(index)]);
  saved_.resize(size_t(index));
  targetLevels_.resize(size_t(index));
  MappingChanged();
}

void MetafilePlayer::SelectPen(const LOGPEN& pen) {
  state_.pen = pen;
  realized_ = false;
}

void MetafilePlayer::SelectBrush(const MetafileBrush& brush) {
  state_.brush = brush;
  realized_ = false;
}

void MetafilePlayer::SelectFont(const LOGFONTA& font) {
  state_.font = font;
  realized_ = false;
}

void MetafilePlayer::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return;
  state_.polyFillMode = mode;
  ::SetPolyFillMode(target_, mode);
}

void MetafilePlayer::SetTextAlign(UINT align) { state_.textAlign = align; }

void MetafilePlayer::SetTextCharacterExtra(int extra) { state_.characterExtra = extra; }

// The caller owns the result and deletes it. A pattern without a usable bitmap becomes black, and
// styles other than solid, null and hatched fall back to the solid colour.
HBRUSH MetafilePlayer::MakeBrush(const MetafileBrush& brush) const {
  if (brush.brush.lbStyle == BS_PATTERN) {
    HBITMAP bitmap = CreateBitmapFromImage(brush.pattern);
    HBRUSH result = bitmap != 0 ? CreatePatternBrush(bitmap) : CreateSolidBrush(0);
    DeleteObject(bitmap);
    return result;
  }
  LOGBRUSH b = brush.brush;
  if (b.lbStyle != BS_SOLID && b.lbStyle != BS_NULL && b.lbStyle != BS_HATCHED) b.lbStyle = BS_SOLID;
  return CreateBrushIndirect(&b);
}

// Brings the target's objects up to date with the state. Objects the state does not name are left
// as the target has them.
void MetafilePlayer::Realize() {
  if (realized_) return;
  realized_ = true;
  if (state_.pen) {
    LOGPEN pen = *state_.pen;
    // An inside-frame pen draws as a solid one here, as does a style the layer does not know.
    if (pen.lopnStyle >= UINT(PS_INSIDEFRAME)) pen.lopnStyle = PS_SOLID;
    // Width 0 stays 0, GDI's one-pixel pen; any other is at least 1, so a width of 3 at scale 0.1
    // does not vanish.
    if (pen.lopnWidth.x != 0) pen.lopnWidth.x = std::max(1, Rounded(std::fabs(pen.lopnWidth.x * ScaleX())));
    HPEN made = CreatePenIndirect(&pen);
    // The new pen is selected before the old one is deleted, since GDI does not delete a pen the
    // target has selected. Brush and font follow the same order.
    SelectObject(target_, made);
    DeleteObject(pen_);
    pen_ = made;
  }
  if (state_.brush) {
    HBRUSH made = MakeBrush(*state_.brush);
    SelectObject(target_, made);
    DeleteObject(brush_);
    brush_ = made;
  }
  if (state_.font) {
    LOGFONTA font = *state_.font;
    if (font.lfHeight != 0) {
      int height = std::max(1, Rounded(std::fabs(font.lfHeight * ScaleY())));
      font.lfHeight = font.lfHeight < 0 ? -height : height;
    }
    font.lfWidth = Rounded(std::fabs(font.lfWidth * ScaleX()));
    HFONT made = CreateFontIndirectA(&font);
    SelectObject(target_, made);
    DeleteObject(font_);
    font_ = made;
  }
}

void MetafilePlayer::MoveTo(QPointF p) { state_.position = Clamp(p); }

void MetafilePlayer::LineTo(QPointF p) {
  Realize();
  QPoint from = Device(state_.position), to = Device(p);
  MoveToEx(target_, from.x(), from.y(), nullptr);
  ::LineTo(target_, to.x(), to.y());
  state_.position = Clamp(p);
}

void MetafilePlayer::Polyline(const std::vector<QPointF>& points) {
  if (points.size() < 2) return;
  Realize();
  std::vector<POINT> device;
  for (QPointF p : points) {
    QPoint d = Device(p);
    device.push_back(POINT{d.x(), d.y()});
  }
  ::Polyline(target_, device.data(), int(device.size()));
}

void MetafilePlayer::PolylineTo(const std::vector<QPointF>& points) {
  if (points.empty()) return;
  std::vector<QPointF> line{state_.position};
  line.insert(line.end(), points.begin(), points.end());
  Polyline(line);
  state_.position = Clamp(points.back());
}

void MetafilePlayer::Polygon(const std::vector<QPointF>& points) {
  if (points.size() < 2) return;
  Realize();
  std::vector<POINT> device;
  for (QPointF p : points) {
    QPoint d = Device(p);
    device.push_back(POINT{d.x(), d.y()});
  }
  ::Polygon(target_, device.data(), int(device.size()));
}

// All polygons go into one path, so that the fill rule sees them together and an inner outline can
// cut a hole; separate Polygon calls would fill it.
void MetafilePlayer::PolyPolygon(const std::vector<std::vector<QPointF>>& polygons) {
  Realize();
  QPainterPath path;
  QTransform t = Transform();
  for (const std::vector<QPointF>& polygon : polygons) {
    if (polygon.size() < 2) continue;
    path.moveTo(t.map(Clamp(polygon[0])));
    for (size_t i = 1; i < polygon.size(); ++i) path.lineTo(t.map(Clamp(polygon[i])));
    path.closeSubpath();
  }
  path.setFillRule(state_.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  DrawDevicePath(target_, path, true);
}

void MetafilePlayer::PolyPolyline(const std::vector<std::vector<QPointF>>& lines) {
  for (const std::vector<QPointF>& line : lines) Polyline(line);
}

void MetafilePlayer::PolyBezier(const std::vector<QPointF>& points, bool fromCurrent) {
  std::vector<QPointF> all;
  if (fromCurrent) all.push_back(state_.position);
  all.insert(all.end(), points.begin(), points.end());
  if (all.size() < 4) return;
  Realize();
  QTransform t = Transform();
  QPainterPath path(t.map(Clamp(all[0])));
  // Each curve takes three points after its start; leftover points are not drawn. With 9 points
  // the curves end at index 3 and 6, and 6 is where the position goes below.
  for (size_t i = 1; i + 2 < all.size(); i += 3) {
    path.cubicTo(t.map(Clamp(all[i])), t.map(Clamp(all[i + 1])), t.map(Clamp(all[i + 2])));
  }
  DrawDevicePath(target_, path, false);
  if (fromCurrent) state_.position = Clamp(all[((all.size() - 1) / 3) * 3]);
}

void MetafilePlayer::Rectangle(double left, double top, double right, double bottom) {
  Realize();
  QRect r = DeviceRect(left, top, right, bottom);
  ::Rectangle(target_, r.left(), r.top(), r.right(), r.bottom());
}

void MetafilePlayer::Ellipse(double left, double top, double right, double bottom) {
  Realize();
  QRect r = DeviceRect(left, top, right, bottom);
  ::Ellipse(target_, r.left(), r.top(), r.right(), r.bottom());
}

void MetafilePlayer::RoundRect(double left, double top, double right, double bottom, double width,
                               double height) {
  Realize();
  QRect r = DeviceRect(left, top, right, bottom);
  ::RoundRect(target_, r.left(), r.top(), r.right(), r.bottom(), Rounded(std::fabs(width * ScaleX())),
              Rounded(std::fabs(height * ScaleY())));
}

void MetafilePlayer::Arc(ArcKind kind, double left, double top, double right, double bottom, QPointF start,
                         QPointF end) {
  Realize();
  QRect r = DeviceRect(left, top, right, bottom);
  // width() is one more than the distance between the edges, so 1 is taken off.
  QRectF box(r.left(), r.top(), r.width() - 1, r.height() - 1);
  if (box.width() <= 0 || box.height() <= 0) return;
  QTransform t = Transform();
  double from = EllipseAngle(box, t.map(Clamp(start)));
  double to = EllipseAngle(box, t.map(Clamp(end)));
  // Arcs run counter-clockwise as seen on the device, as GDI's compatible graphics mode draws
  // them whatever the mapping; Qt counts angles the same way.
  double sweep = std::fmod(to - from + 720.0, 360.0);
  // From 350 to 10 degrees the sweep is 20. Equal angles mean the full ellipse, not nothing.
  if (sweep == 0) sweep = 360;
  QPainterPath path;
  // A pie starts at the centre, so arcTo adds the first radius and closing adds the second; a
  // chord is closed straight across.
  if (kind == ArcKind::Pie) path.moveTo(box.center());
  else path.arcMoveTo(box, from);
  path.arcTo(box, from, sweep);
  if (kind != ArcKind::Arc) path.closeSubpath();
  DrawDevicePath(target_, path, kind != ArcKind::Arc);
}

void MetafilePlayer::SetPixel(QPointF p, COLORREF color) {
  QPoint d = Device(p);
  ::SetPixel(target_, d.x(), d.y(), color);
}

// Draws at the given point, or at the current position with TA_UPDATECP, and in that case moves
// the position past the text itself. The flag is masked out for the target, whose position is not
// the player's.
void MetafilePlayer::Text(QPointF at, UINT options, const QRectF* rect, const std::string& text,
                          const std::vector<double>* dx) {
  Realize();
  bool updateCp = (state_.textAlign & TA_UPDATECP) != 0;
  QPointF origin = updateCp ? state_.position : Clamp(at);
  QPoint d = Device(origin);
  QRect deviceRect;
  if (rect != nullptr) deviceRect = DeviceRect(rect->left(), rect->top(), rect->right(), rect->bottom());
  RECT r{deviceRect.left(), deviceRect.top(), deviceRect.right(), deviceRect.bottom()};
  std::vector<INT> advances;
  double logicalWidth = 0;
  if (dx != nullptr) {
    // Rounded from the running sum, so that rounding does not add up along the line.
    double sum = 0;
    int last = 0;
    for (double a : *dx) {
      sum += a;
      // Three advances of 1.4 pixels have running sums 1.4, 2.8 and 4.2 and become 1, 2 and 1.
      int next = Rounded(sum * ScaleX());
      advances.push_back(next - last);
      last = next;
    }
    logicalWidth = sum;
  }
  ::SetTextAlign(target_, state_.textAlign & ~TA_UPDATECP);
  ::SetTextCharacterExtra(target_, Rounded(state_.characterExtra * ScaleX()));
  ExtTextOutA(target_, d.x(), d.y(), options, rect != nullptr ? &r : nullptr, text.data(), UINT(text.size()),
              dx != nullptr ? advances.data() : nullptr);
  if (updateCp) {
    if (dx == nullptr) {
      SIZE extent{};
      GetTextExtentPoint32A(target_, text.data(), int(text.size()), &extent);
      logicalWidth = extent.cx / std::max(ScaleX(), 1e-9);
    }
    state_.position = Clamp(QPointF(origin.x() + logicalWidth, origin.y()));
  }
}

void MetafilePlayer::Image(double x, double y, double width, double height, const QImage& image,
                           const QRect& source, DWORD rop) {
  if (image.isNull()) return;
  QPoint a = Device(QPointF(x, y)), b = Device(QPointF(x + width, y + height));
  HBITMAP bitmap = CreateBitmapFromImage(image);
  HDC memory = CreateCompatibleDC(target_);
  HGDIOBJ old = SelectObject(memory, bitmap);
  Realize();  // a raster operation may use the brush
  // The signed sizes are passed on, so a mirrored mapping mirrors the image too.
  StretchBlt(target_, a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), memory, source.x(), source.y(), source.width(),
             source.height(), rop);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

void MetafilePlayer::PatBlt(double x, double y, double width, double height, DWORD rop) {
  Realize();
  QPoint a = Device(QPointF(x, y)), b = Device(QPointF(x + width, y + height));
  ::PatBlt(target_, std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
           std::abs(b.y() - a.y()), rop);
}

HRGN MetafilePlayer::MakeRegion(const QRegion& deviceRegion) const {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (std::shared_ptr<GdiRegion> r = FindGdiObject<GdiRegion>(region)) r->region = deviceRegion;
  return region;
}

QRegion MetafilePlayer::LogicalToDevice(const QRegion& region) const { return Transform().map(region); }

// For regions already in the metafile's device units, which skip world and page.
QRegion MetafilePlayer::MetafileDeviceToDevice(const QRegion& region) const { return base_.map(region); }

void MetafilePlayer::FillRegion(const QRegion& region, const MetafileBrush& brush) {
  HRGN device = MakeRegion(LogicalToDevice(region));
  HBRUSH made = MakeBrush(brush);
  FillRgn(target_, device, made);
  DeleteObject(made);
  DeleteObject(device);
}

void MetafilePlayer::FrameRegion(const QRegion& region, const MetafileBrush& brush, double width, double height) {
  HRGN device = MakeRegion(LogicalToDevice(region));
  HBRUSH made = MakeBrush(brush);
  FrameRgn(target_, device, made, std::max(1, Rounded(std::fabs(width * ScaleX()))),
           std::max(1, Rounded(std::fabs(height * ScaleY()))));
  DeleteObject(made);
  DeleteObject(device);
}

void MetafilePlayer::InvertRegion(const QRegion& region) {
  // The rectangles of a QRegion do not overlap, so no pixel is inverted twice.
  for (const QRect& r : LogicalToDevice(region)) {
    ::PatBlt(target_, r.left(), r.top(), r.width(), r.height(), DSTINVERT);
  }
}

void MetafilePlayer::PaintRegion(const QRegion& region) {
  Realize();
  HRGN device = MakeRegion(LogicalToDevice(region));
  FillRgn(target_, device, HBRUSH(GetCurrentObject(target_, OBJ_BRUSH)));
  DeleteObject(device);
}

void MetafilePlayer::IntersectClip(double left, double top, double right, double bottom) {
  QRect r = DeviceRect(left, top, right, bottom);
  IntersectClipRect(target_, r.left(), r.top(), r.right(), r.bottom());
}

void MetafilePlayer::ExcludeClip(double left, double top, double right, double bottom) {
  QRect r = DeviceRect(left, top, right, bottom);
  ExcludeClipRect(target_, r.left(), r.top(), r.right(), r.bottom());
}

// Combines the target's present clip with a region in device pixels. The result is cut to the clip
// the target came with, so the combination cannot widen it; a null region with RGN_COPY goes back
// to that clip, or to none at all.
void MetafilePlayer::CombineClipRegion(const QRegion* deviceRegion, int mode) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(target_);
  if (!dc) return;
  QRect surface = dc->Surface();
  // An unclipped context counts as its whole surface, or as a square of 1048576 pixels a side when
  // the surface is empty, since the set operations need a real region.
  QRegion whole = !surface.isEmpty() ? QRegion(surface) : QRegion(QRect(0, 0, 1 << 20, 1 << 20));
  QRegion current = dc->state.clipped ? dc->state.clip : whole;
  QRegion given = deviceRegion != nullptr ? *deviceRegion : QRegion();
  QRegion clip;
  switch (mode) {
    case RGN_AND: clip = current & given; break;
    case RGN_OR: clip = current | given; break;
    case RGN_XOR: clip = current ^ given; break;
    case RGN_DIFF: clip = current - given; break;
    case RGN_COPY: clip = deviceRegion != nullptr ? given : whole; break;
    default: return;
  }
  if (targetClipped_) clip &= targetClip_;
  if (mode == RGN_COPY && deviceRegion == nullptr && !targetClipped_) {
    SelectClipRgn(target_, 0);
    return;
  }
  HRGN region = MakeRegion(clip);
  SelectClipRgn(target_, region);
  DeleteObject(region);
}

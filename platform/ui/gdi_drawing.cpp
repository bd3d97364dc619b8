/*
 * Draws lines, shapes, fills, regions, single pixels and the classic button and border parts on a
 * device context. The basic calls look up the context, map logical points to device pixels, open a
 * painter or take the pixel image, draw with the selected pen and brush, and report the changed
 * area through Touched. Borders and controls are built from those calls and so inherit their
 * clipping and mapping. The context's state (position, pen, brush, ROP2 mode) is shared between
 * calls, so code that changes it for a moment has to put it back.
 */
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/rect.h"

#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_paths.h"
#include "platform/ui/raster_operation.h"
#include "platform/ui/stroke_outline.h"
#include "platform/ui/system_metrics.h"

namespace {

QPen PenOf(const DeviceContext& dc) {
  const GdiPen* pen = dc.state.pen.get();
  if (pen == nullptr || pen->pen.lopnStyle == PS_NULL) return QPen(Qt::NoPen);
  // The pen width is logical and follows the horizontal scale, with one pixel as the least. A
  // width of 3 at scale 0.5 rounds to 2; a width of 0 gives 1.
  int width = std::max(1, int(std::lround(pen->pen.lopnWidth.x * dc.ScaleX())));
  QPen result(ColorOf(pen->pen.lopnColor), width);
  switch (pen->pen.lopnStyle) {
    case PS_DASH: result.setStyle(Qt::DashLine); break;
    case PS_DOT: result.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: result.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: result.setStyle(Qt::DashDotDotLine); break;
    default: result.setStyle(Qt::SolidLine); break;
  }
  // Wide pens get round ends and joins. A one-pixel pen needs the flat cap, since LineTo relies on
  // it to leave out the end point.
  if (width > 1) {
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
  } else {
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
  }
  return result;
}

// Strokes what `draw` draws with the context's pen. On a recorded page the area the pen covers
// is filled instead (see stroke_outline.h), half a dot right of and below the points, on the dots
// a raster page's line covers.
void Stroke(const DeviceContext& dc, QPainter& painter, const std::function<void(QPainter&)>& draw) {
  const QPen pen = PenOf(dc);
  if (!dc.Records()) {
    // The pen is set before `draw` runs, because a callback may read it back from the painter, as
    // Rectangle's does. The brush is switched off so that an outline does not paint over the
    // interior filled before it.
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return;
  }
  painter.fillPath(StrokeOutline(pen, draw).translated(0.5, 0.5), pen.brush());
}

// Callers ask this before Stroke, so that a missing or null pen costs no drawing. Rectangle also
// uses it to size its interior.
bool HasPen(const DeviceContext& dc) {
  return dc.state.pen && dc.state.pen->pen.lopnStyle != PS_NULL;
}

// The brush at the context's brush origin; NoBrush for a null brush.
QBrush BrushOf(const DeviceContext& dc, const GdiBrush* brush) {
  if (brush == nullptr || brush->brush.lbStyle == BS_NULL) return QBrush(Qt::NoBrush);
  QColor color = ColorOf(brush->brush.lbColor);
  QBrush result;
  if (brush->brush.lbStyle == BS_HATCHED) {
    // The table is indexed by the hatch number, so its order must follow the HS_ constants. A
    // number above 5 is treated as 5, the diagonal cross.
    Qt::BrushStyle styles[] = {Qt::HorPattern,   Qt::VerPattern, Qt::FDiagPattern,
                               Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    result = QBrush(color, styles[std::min<ULONG_PTR>(brush->brush.lbHatch, 5)]);
  } else if (brush->brush.lbStyle == BS_PATTERN && !brush->pattern.isNull()) {
    result = QBrush(brush->pattern);
  } else {
    result = QBrush(color);
  }
  // Patterns and hatches are anchored to the brush origin and not to the shape, so neighbouring
  // fills with the same brush join without a seam.
  result.setTransform(QTransform::fromTranslate(dc.state.brushOrg.x, dc.state.brushOrg.y));
  return result;
}

// Fills device pixels with a brush; a hatched brush on an opaque background first lays the
// background colour.
void FillDevice(DeviceContext& dc, QPainter& painter, const QPainterPath& path,
                const GdiBrush* brush) {
  if (brush == nullptr || brush->brush.lbStyle == BS_NULL) return;
  // A hatch paints only its lines. The gaps take the background colour in OPAQUE mode; otherwise
  // they keep what the target already shows.
  if (brush->brush.lbStyle == BS_HATCHED && dc.state.bkMode == OPAQUE) {
    painter.fillPath(path, ColorOf(dc.state.bkColor));
  }
  painter.fillPath(path, BrushOf(dc, brush));
}

QPainterPath RectPath(const QRect& r) {
  QPainterPath path;
  // Real coordinates run along pixel edges, so the full width is used here: left 2 and width 5
  // span 2 to 7, which covers exactly the pixels 2 to 6.
  path.addRect(QRectF(r.left(), r.top(), r.width(), r.height()));
  return path;
}

// Draws an outlined and filled shape given as a device rectangle (left..right-1).
template <class Outline, class Fill>
BOOL Shape(HDC handle, int left, int top, int right, int bottom, Outline outline, Fill fill) {
  // `fill` runs before the outline, so the pen lies on top where the two overlap. An empty
  // rectangle, or a context on which no painter can be opened, counts as success with nothing
  // drawn.
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  QRect r = dc->ToDeviceRect(left, top, right, bottom);
  if (r.width() <= 0 || r.height() <= 0) return TRUE;
  QPainter painter;
  if (!dc->Begin(painter, true)) return TRUE;
  fill(*dc, painter, r);
  if (HasPen(*dc)) Stroke(*dc, painter, [&](QPainter& p) { outline(p, r); });
  painter.end();
  dc->Touched(r);
  return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  // The old position is handed out before it is overwritten. It is kept in logical units, so a
  // mapping changed before the next LineTo applies to it as well.
  if (previous != nullptr) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  // The start has to be read before the position moves to the new end.
  QPoint from = dc->ToDevice(dc->state.position.x, dc->state.position.y);
  QPoint to = dc->ToDevice(x, y);
  // The position moves even when nothing is drawn, as with a null pen or a line of no length, so
  // the next LineTo goes on from the right place.
  dc->state.position = POINT{x, y};
  if (!HasPen(*dc) || from == to) return TRUE;
  QPainter painter;
  if (!dc->Begin(painter, true)) return TRUE;
  QPen pen = PenOf(*dc);
  // A one-pixel pen has flat caps, with which Qt leaves out the end point as GDI does.
  Stroke(*dc, painter, [&](QPainter& p) { p.drawLine(from, to); });
  painter.end();
  // The two end points alone would miss the thickness of the pen, so the area grows by a full pen
  // width on each side, more than the half that lies beside the line.
  dc->Touched(QRect(from, to).normalized().adjusted(-pen.width(), -pen.width(), pen.width(), pen.width()));
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  // LineTo moves the current position, which a polyline must leave as it was, so it is saved here
  // and put back at the end. Every segment is a stroke of its own, and a dash pattern therefore
  // starts again at each point.
  POINT saved = dc->state.position;
  MoveToEx(handle, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i) LineTo(handle, points[i].x, points[i].y);
  dc->state.position = saved;
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << dc->ToDevice(points[i].x, points[i].y);
  QPainter painter;
  if (!dc->Begin(painter, true)) return TRUE;
  QPainterPath path;
  path.addPolygon(QPolygonF(polygon));
  path.closeSubpath();
  // The rule matters where the outline crosses itself: the middle of a five-pointed star drawn in
  // one stroke is filled under WINDING and left empty otherwise.
  path.setFillRule(dc->state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  FillDevice(*dc, painter, path, dc->state.brush.get());
  if (HasPen(*dc)) Stroke(*dc, painter, [&](QPainter& p) { p.drawPolygon(polygon); });
  painter.end();
  dc->Touched(polygon.boundingRect().adjusted(-2, -2, 2, 2));
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return Shape(
      dc, left, top, right, bottom,
      [](QPainter& painter, const QRect& r) {
        int w = painter.pen().width();
        if (w <= 1) {
          // With a one-pixel pen, drawRect covers one pixel more than the size it is given. For
          // left 0 and right 10 the size is 9, and the frame lies on the pixels 0 and 9.
          painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
        } else {
          // A wide pen is centred on the frame, as GDI draws it.
          painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        }
      },
      [](DeviceContext& c, QPainter& painter, const QRect& r) {
        // With a pen, the frame takes the outer pixel on each side and the brush the rest: 1 to 8
        // of 0 to 9. Without one, the last column and row are left out, so the brush covers 0 to
        // 8.
        QRect inside = HasPen(c) ? r.adjusted(1, 1, -1, -1) : r.adjusted(0, 0, -1, -1);
        if (inside.width() > 0 && inside.height() > 0) {
          FillDevice(c, painter, RectPath(inside), c.state.brush.get());
        }
      });
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  // `width` and `height` are the full axes of the corner ellipse, while Qt takes radii, hence the
  // halves. A bad handle gives 0 here and is reported by Shape, which looks it up again.
  double rx = context ? width * context->ScaleX() / 2 : 0;
  double ry = context ? height * context->ScaleY() / 2 : 0;
  return Shape(
      dc, left, top, right, bottom,
      [rx, ry](QPainter& painter, const QRect& r) {
        painter.drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), rx, ry);
      },
      [rx, ry](DeviceContext& c, QPainter& painter, const QRect& r) {
        QPainterPath path;
        // The fill uses the same rounded rectangle as the outline, so no brush shows outside the
        // corners.
        path.addRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), rx, ry);
        FillDevice(c, painter, path, c.state.brush.get());
      });
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return Shape(
      dc, left, top, right, bottom,
      [](QPainter& painter, const QRect& r) {
        // One less than the size, because the pen adds a pixel on the far side, as with Rectangle.
        painter.drawEllipse(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
      },
      [](DeviceContext& c, QPainter& painter, const QRect& r) {
        QPainterPath path;
        path.addEllipse(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
        FillDevice(c, painter, path, c.state.brush.get());
      });
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  // The brush comes from the argument; the one selected in the context is neither used nor
  // changed.
  std::shared_ptr<GdiBrush> brush = FindBrush(brushHandle);
  if (!dc || !brush || rect == nullptr) return 0;
  QRect r = dc->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  if (r.width() <= 0 || r.height() <= 0) return 1;
  QPainter painter;
  // This fill copies its colour whatever ROP2 mode is set. R2_COPYPEN is in place only while the
  // painter is opened, and the caller's mode returns before the early exit, so no path leaves it
  // changed.
  int rop = std::exchange(dc->state.rop2, R2_COPYPEN);
  bool open = dc->Begin(painter, false);
  dc->state.rop2 = rop;
  if (!open) return 1;
  FillDevice(*dc, painter, RectPath(r), brush.get());
  painter.end();
  dc->Touched(r);
  return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top) return 0;
  // The frame is one logical unit thick and lies inside the rectangle. The sides share their
  // corners, which is harmless because FillRect copies and does not combine.
  RECT sides[4] = {
      {rect->left, rect->top, rect->right, rect->top + 1},
      {rect->left, rect->bottom - 1, rect->right, rect->bottom},
      {rect->left, rect->top, rect->left + 1, rect->bottom},
      {rect->right - 1, rect->top, rect->right, rect->bottom},
  };
  for (const RECT& side : sides) {
    if (!FillRect(handle, &side, brush)) return 0;
  }
  return 1;
}

BOOL InvertRect(HDC handle, const RECT* rect) {
  if (rect == nullptr) return FALSE;
  // DSTINVERT reads neither source nor brush, so the selected brush has no effect, and a second
  // call with the same rectangle brings the pixels back.
  return PatBlt(handle, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                DSTINVERT);
}

BOOL DrawFocusRect(HDC handle, const RECT* rect) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc || rect == nullptr) return FALSE;
  QRect r = dc->ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  QImage* image = dc->Target();
  if (image == nullptr || r.width() <= 0 || r.height() <= 0) return TRUE;
  QRegion drawable = dc->DrawableRegion();
  // Every other pixel along the frame, inverted.
  auto invert = [&](int x, int y) {
    if (!drawable.contains(QPoint(x, y))) return;
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    // Only the three colour bytes are inverted and alpha is set to opaque. Drawing the same
    // rectangle again restores the colours, which is how a focus mark is taken away.
    line[x] = 0xFF000000u | (~line[x] & 0x00FFFFFFu);
  };
  for (int x = r.left(); x <= r.right(); x += 2) {
    invert(x, r.top());
    // In a frame one pixel high, both edges are the same row; inverting it twice would undo the
    // mark.
    if (r.bottom() != r.top()) invert(x, r.bottom());
  }
  // The corners belong to the horizontal edges, so the sides start two pixels down and stop before
  // the bottom row. Otherwise a corner could be inverted twice.
  for (int y = r.top() + 2; y < r.bottom(); y += 2) {
    invert(r.left(), y);
    if (r.right() != r.left()) invert(r.right(), y);
  }
  dc->Touched(r);
  return TRUE;
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  QRect r = dc->ToDeviceRect(x, y, x + width, y + height);
  if (dc->Surface().isEmpty()) return FALSE;
  // Cutting to the surface first keeps the pattern image below no larger than the surface, however
  // large the rectangle asked for.
  r &= dc->Surface();
  if (r.isEmpty()) return TRUE;
  const GdiBrush* brush = dc->state.brush.get();
  const bool noBrush = brush == nullptr || brush->brush.lbStyle == BS_NULL;
  if (dc->Records() && (rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS)) {
    // Fills that read nothing of the page are recorded as fills.
    QPainter painter;
    bool open = dc->BeginCopy(painter);
    if (open) {
      // A null brush fills black for PATCOPY, the same result as the pixel path gives through its
      // black pattern.
      QBrush fill = rop == WHITENESS ? QBrush(Qt::white) : rop == BLACKNESS || noBrush ? QBrush(Qt::black) : BrushOf(*dc, brush);
      painter.fillRect(r, fill);
    }
    return TRUE;
  }
  QImage* image = dc->Target();
  if (image == nullptr) return FALSE;
  QImage pattern(r.size(), QImage::Format_RGB32);
  {
    QPainter painter(&pattern);
    QBrush qbrush = BrushOf(*dc, brush);
    // The pattern image starts at the corner of `r`, so the brush is shifted back by it: with the
    // brush origin at 3 and `r` starting at 10, the pattern begins at -7 and lines up with the
    // surface.
    qbrush.setTransform(qbrush.transform() * QTransform::fromTranslate(-r.left(), -r.top()));
    painter.fillRect(pattern.rect(), noBrush ? QBrush(Qt::black) : qbrush);
  }
  ApplyRasterOperation(*image, r, nullptr, QPoint(), &pattern, rop, dc->DrawableRegion());
  dc->Touched(r);
  return TRUE;
}

BOOL FillRgn(HDC handle, HRGN regionHandle, HBRUSH brushHandle) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(regionHandle);
  std::shared_ptr<GdiBrush> brush = FindBrush(brushHandle);
  if (!dc || !region || !brush) return FALSE;
  QPainter painter;
  // Opened in copy mode like FillRect, with the caller's ROP2 mode put back before the early
  // return.
  int rop = std::exchange(dc->state.rop2, R2_COPYPEN);
  bool open = dc->Begin(painter, false);
  dc->state.rop2 = rop;
  if (!open) return TRUE;
  QPainterPath path;
  // The region is used as it stands, in device pixels; the context's mapping is not applied to it,
  // unlike the rectangle in FillRect.
  path.addRegion(region->region);
  FillDevice(*dc, painter, path, brush.get());
  painter.end();
  dc->Touched(region->region.boundingRect());
  return TRUE;
}

BOOL FrameRgn(HDC handle, HRGN regionHandle, HBRUSH brush, int width, int height) {
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(regionHandle);
  if (!region) return FALSE;
  QRegion inner = region->region;
  // A pixel stays in `shrunk` only if the region still covers it after every shift up to `width`
  // and `height`. What is taken away is the border: for pixels 0 to 9 and a width of 1, `shrunk`
  // keeps 1 to 8 and the frame is 0 and 9. The work grows with (2 * width + 1) * (2 * height + 1),
  // so 49 intersections for 3 by 3.
  QRegion shrunk = inner;
  for (int dx = -width; dx <= width; ++dx) {
    for (int dy = -height; dy <= height; ++dy) shrunk &= inner.translated(dx, dy);
  }
  // FillRgn takes a handle, so the frame is put in a temporary region object, which must be
  // deleted whether or not the fill succeeds.
  HRGN frame = CreateRectRgn(0, 0, 0, 0);
  FindGdiObject<GdiRegion>(frame)->region = inner.subtracted(shrunk);
  BOOL ok = FillRgn(handle, frame, brush);
  DeleteObject(frame);
  return ok;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return CLR_INVALID;
  QPoint p = dc->ToDevice(x, y);
  // A pixel that is clipped away or off the surface is reported as CLR_INVALID and not as a
  // success.
  if (!dc->DrawableRegion().contains(p)) return CLR_INVALID;
  if (dc->Records()) {
    // A dot of a recorded page is a square of one dot.
    QPainter painter;
    bool open = dc->BeginCopy(painter);
    if (open) painter.fillRect(QRect(p, QSize(1, 1)), ColorOf(color));
    return open ? color : CLR_INVALID;
  }
  QImage* image = dc->Target();
  if (image == nullptr) return CLR_INVALID;
  image->setPixel(p, ColorOf(color).rgb());
  dc->Touched(QRect(p, QSize(1, 1)));
  // The answer is the colour asked for; it is not read back from the image.
  return color;
}

COLORREF GetPixel(HDC handle, int x, int y) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return CLR_INVALID;
  QPoint p = dc->ToDevice(x, y);
  QImage* image = dc->Target();
  // Reading needs a pixel image, so a context without one answers CLR_INVALID. The bounds test
  // comes before the read because QImage::pixel needs a point inside the image.
  if (image == nullptr || !image->rect().contains(p)) return CLR_INVALID;
  if (dc->state.clipped && !dc->state.clip.contains(p)) return CLR_INVALID;
  QRgb v = image->pixel(p);
  return RGB(qRed(v), qGreen(v), qBlue(v));
}

namespace {

// `color` is a system colour index (COLOR_...), not a COLORREF.
void Side(HDC dc, int l, int t, int r, int b, int color) {
  RECT rect{l, t, r, b};
  FillRect(dc, &rect, GetSysColorBrush(color));
}

// One ring of a border: the top-left and bottom-right colours.
void Ring(HDC dc, RECT& r, UINT flags, int topLeft, int bottomRight) {
  // The bottom and right sides are painted last, so they own the two corners they share with the
  // left and top sides.
  if (flags & BF_TOP) Side(dc, r.left, r.top, r.right, r.top + 1, topLeft);
  if (flags & BF_LEFT) Side(dc, r.left, r.top, r.left + 1, r.bottom, topLeft);
  if (flags & BF_BOTTOM) Side(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  if (flags & BF_RIGHT) Side(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
  // `r` shrinks only on the sides that were drawn, so the next ring fits directly inside: 0, 0,
  // 10, 10 with all four sides becomes 1, 1, 9, 9.
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

}  // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  if (rect == nullptr) return FALSE;
  RECT r = *rect;
  // The outer ring must come first, since each Ring call moves `r` inwards for the next. If an
  // edge names both raised and sunken for one ring, raised wins.
  if (edge & BDR_RAISEDOUTER) Ring(dc, r, flags, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  else if (edge & BDR_SUNKENOUTER) Ring(dc, r, flags, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  if (edge & BDR_RAISEDINNER) Ring(dc, r, flags, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
  else if (edge & BDR_SUNKENINNER) Ring(dc, r, flags, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  // What the rings have left of `r` is the interior. The caller's rectangle changes only with
  // BF_ADJUST, so that contents can be placed inside the border.
  if (flags & BF_MIDDLE) FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

namespace {

// The mark of a caption button in the face `r`: a cross, a bar, a window or two windows.
void DrawCaptionGlyph(HDC dc, RECT r, UINT kind, bool pushed, COLORREF color) {
  // A pressed button moves its mark one unit right and down along with the face. `r` is a copy, so
  // the caller's rectangle stays put.
  if (pushed) OffsetRect(&r, 1, 1);
  int w = r.right - r.left, h = r.bottom - r.top;
  // The mark is a square with about two units of margin, at least 4 wide. A face of 16 by 14 gives
  // a size of 10, placed 3 from the left and 2 from the top.
  int size = std::max(4, std::min(w, h) - 4);
  int x = r.left + (w - size) / 2, y = r.top + (h - size) / 2;
  // The brush is freed after the switch, so each case must end with break and not return.
  HBRUSH ink = CreateSolidBrush(color);
  auto bar = [&](int left, int top, int right, int bottom) {
    RECT b{left, top, right, bottom};
    FillRect(dc, &b, ink);
  };
  auto window = [&](int left, int top, int right, int bottom) {
    RECT outline{left, top, right, bottom};
    FrameRect(dc, &outline, ink);
    bar(left, top, right, top + 2);  // the window's own caption
  };
  switch (kind) {
    case DFCS_CAPTIONMIN: bar(x + 1, y + size - 2, x + size - 2, y + size); break;
    case DFCS_CAPTIONMAX: window(x, y, x + size, y + size - 1); break;
    case DFCS_CAPTIONRESTORE: {
      // For a size of 10, `s` is 6: one window spans 4 to 10 across and 0 to 6 down, the other 0
      // to 6 across and 3 to 9 down. Neither is filled, so both outlines show where they overlap.
      int s = size * 2 / 3;
      window(x + size - s, y, x + size, y + s);
      window(x, y + size - s - 1, x + s, y + size - 1);
      break;
    }
    // Any kind without a case of its own gets the cross.
    default: {
      HPEN pen = CreatePen(PS_SOLID, 1, color);
      HGDIOBJ old = SelectObject(dc, pen);
      for (int d = 0; d < 2; ++d) {  // two pixels wide
        // The second pass shifts each diagonal by one unit, to the right for the first and to the
        // left for the second, which makes both two units wide with a thin pen.
        MoveToEx(dc, x + d, y, nullptr);
        LineTo(dc, x + size - 1 + d, y + size - 1);
        MoveToEx(dc, x + size - 1 - d, y, nullptr);
        LineTo(dc, x - d, y + size - 1);
      }
      // The old pen goes back first, because a pen must not be deleted while it is selected.
      SelectObject(dc, old);
      DeleteObject(pen);
      break;
    }
  }
  DeleteObject(ink);
}

}  // namespace

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
  if (rect == nullptr) return FALSE;
  RECT r = *rect;
  // A checked control is drawn with the pressed look too, so a push button that stays down needs
  // only DFCS_CHECKED.
  bool pushed = (state & (DFCS_PUSHED | DFCS_CHECKED)) != 0;
  int mark = (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT;
  // The low five bits of `state` tell the kind of control; the flags for pushed, checked and
  // inactive are tested separately.
  if (type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONPUSH) {
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    return TRUE;
  }
  if (type == DFC_BUTTON) {
    bool radio = (state & DFCS_BUTTONRADIO) != 0;
    // Check boxes and radio buttons are square, so the shorter side counts and the box sits at the
    // top left. The rest of the rectangle is left unpainted.
    int side = std::min(r.right - r.left, r.bottom - r.top);
    RECT box{r.left, r.top, r.left + side, r.top + side};
    if (radio) {
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
      Ellipse(dc, box.left, box.top, box.right, box.bottom);
      if (state & DFCS_CHECKED) {
        SelectObject(dc, GetSysColorBrush(mark));
        // The dot is inset by a third of the side, at least 2: a side of 13 gives an inset of 4
        // and a dot 5 wide.
        int inset = std::max(side / 3, 2);
        Ellipse(dc, box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
      }
      // Both objects are put back, since the caller's pen and brush must survive the call. The
      // stock pen and the system brushes are not created here and so are not deleted.
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
      return TRUE;
    }
    // BF_ADJUST shrinks `box` to the inside of the border, so the fill and the tick after it stay
    // clear of the edge.
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    if (state & DFCS_CHECKED) {
      HPEN pen = CreatePen(PS_SOLID, 2, GetSysColor(mark));
      HGDIOBJ old = SelectObject(dc, pen);
      int w = box.right - box.left, h = box.bottom - box.top;
      // The tick is placed in fractions of the inner box. For 10 by 10 it runs from (2, 5) down to
      // (4, 7) and up to (8, 2).
      MoveToEx(dc, box.left + w / 5, box.top + h / 2, nullptr);
      LineTo(dc, box.left + w * 2 / 5, box.top + h * 3 / 4);
      LineTo(dc, box.left + w * 4 / 5, box.top + h / 4);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    return TRUE;
  }
  // The remaining types all start with a button face. `r` is adjusted to its inside, which is
  // where the mark is then centred; a type without a mark keeps the plain face.
  DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  if (type == DFC_CAPTION) {
    DrawCaptionGlyph(dc, r, state & 0x1F, pushed, GetSysColor(mark));
    return TRUE;
  }
  if (type == DFC_SCROLL) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // `s` is half the base of the arrow, and its height is about `s`. An inner face of 12 by 12
    // gives 3: a base 6 wide, with the tip and the base each 1 away from the centre.
    int s = std::max(2, std::min(r.right - r.left, r.bottom - r.top) / 4);
    POINT arrow[3];
    switch (state & 0x1F) {
      case DFCS_SCROLLUP: arrow[0] = {cx - s, cy + s / 2}; arrow[1] = {cx + s, cy + s / 2}; arrow[2] = {cx, cy - s / 2}; break;
      case DFCS_SCROLLLEFT: arrow[0] = {cx + s / 2, cy - s}; arrow[1] = {cx + s / 2, cy + s}; arrow[2] = {cx - s / 2, cy}; break;
      case DFCS_SCROLLRIGHT: arrow[0] = {cx - s / 2, cy - s}; arrow[1] = {cx - s / 2, cy + s}; arrow[2] = {cx + s / 2, cy}; break;
      // Every other scroll kind gets the arrow that points down.
      default: arrow[0] = {cx - s, cy - s / 2}; arrow[1] = {cx + s, cy - s / 2}; arrow[2] = {cx, cy + s / 2}; break;
    }
    // With the null pen, Polygon only fills, so the arrow is not made larger by an outline.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(mark));
    Polygon(dc, arrow, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
  }
  return TRUE;
}

// The path must already be in device pixels, as no mapping is applied here. With `fill` false only
// the outline is drawn, and without a pen only the fill.
BOOL DrawDevicePath(HDC handle, const QPainterPath& path, bool fill) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  if (!dc) return FailWith(ERROR_INVALID_HANDLE);
  QPainter painter;
  if (!dc->Begin(painter, true)) return TRUE;
  if (fill) FillDevice(*dc, painter, path, dc->state.brush.get());
  if (HasPen(*dc)) Stroke(*dc, painter, [&](QPainter& p) { p.drawPath(path); });
  painter.end();
  // The outline reaches past the path by half the pen width. The margin takes the full width and 2
  // more, which also covers rounding and smoothed edges.
  int margin = 2 + (HasPen(*dc) ? PenOf(*dc).width() : 0);
  dc->Touched(path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin));
  return TRUE;
}

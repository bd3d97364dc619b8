// Draws the calls of a metafile onto a device context through the layer's GDI. The metafile's
// own mapping (its mapping mode, window, viewport and world transform) is kept here and turned
// into the target's device pixels, where the target draws with an identity mapping; pens and
// fonts are made at the size they come out at, so that a picture stays sharp on a printer.
// While the player lives the target's state belongs to it; the destructor puts it back.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QTransform>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"

// The mapping a metafile's coordinates go through.
struct MetafileMapping {
  int mode = MM_TEXT;
  QPointF windowOrg{0, 0};
  QPointF viewportOrg{0, 0};
  QSizeF windowExt{1, 1};
  QSizeF viewportExt{1, 1};
  double dpiX = 96, dpiY = 96;  // what the metric and English modes count in
};

// A brush as a metafile describes it; a pattern brush carries its own bitmap.
struct MetafileBrush {
  LOGBRUSH brush{BS_SOLID, 0xFFFFFF, 0};
  QImage pattern;  // BS_PATTERN
};

class MetafilePlayer {
 public:
  // Plays onto `target`: `mapping` is where the metafile's mapping starts, `base` takes what
  // it gives (its "device" space) to the target's device pixels. With `keepObjects` the
  // target's selected pen, brush and font are drawn with until the metafile selects its own.
  MetafilePlayer(HDC target, const MetafileMapping& mapping, const QTransform& base, bool keepObjects);
  ~MetafilePlayer();
  MetafilePlayer(const MetafilePlayer&) = delete;
  MetafilePlayer& operator=(const MetafilePlayer&) = delete;

  HDC target() const { return target_; }
  // The metafile's logical units to the target's device pixels, as its mapping stands.
  QTransform Transform() const;

  // Mapping.
  void SetMapMode(int mode);
  void SetWindowOrg(double x, double y);
  void SetWindowExt(double x, double y);
  void SetViewportOrg(double x, double y);
  void SetViewportExt(double x, double y);
  void OffsetWindowOrg(double dx, double dy);
  void OffsetViewportOrg(double dx, double dy);
  void ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
  void ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
  void SetWorldTransform(const QTransform& world);
  // MWT_IDENTITY 1, MWT_LEFTMULTIPLY 2, MWT_RIGHTMULTIPLY 3.
  void ModifyWorldTransform(const QTransform& change, DWORD mode);

  // The drawing state: the metafile's mapping and objects with the target's own state.
  void SaveState();
  // A negative level counts back from the last saved state.
  void RestoreState(int level);

  // Objects, in the metafile's logical units.
  void SelectPen(const LOGPEN& pen);
  void SelectBrush(const MetafileBrush& brush);
  void SelectFont(const LOGFONTA& font);
  void SetPolyFillMode(int mode);
  void SetTextAlign(UINT align);
  void SetTextCharacterExtra(int extra);

  // Drawing, in the metafile's logical units.
  void MoveTo(QPointF p);
  void LineTo(QPointF p);
  void Polyline(const std::vector<QPointF>& points);
  // Lines from the current position through the points, which leave it at the last one.
  void PolylineTo(const std::vector<QPointF>& points);
  void Polygon(const std::vector<QPointF>& points);
  void PolyPolygon(const std::vector<std::vector<QPointF>>& polygons);
  void PolyPolyline(const std::vector<std::vector<QPointF>>& lines);
  // Cubic Bézier segments: start, then three points each; `fromCurrent` starts at the current
  // position and moves it to the end.
  void PolyBezier(const std::vector<QPointF>& points, bool fromCurrent);
  void Rectangle(double left, double top, double right, double bottom);
  void Ellipse(double left, double top, double right, double bottom);
  void RoundRect(double left, double top, double right, double bottom, double width, double height);
  enum class ArcKind { Arc, Chord, Pie };
  void Arc(ArcKind kind, double left, double top, double right, double bottom, QPointF start, QPointF end);
  void SetPixel(QPointF p, COLORREF color);
  // Text in code page 932 at a point (or at the current position with TA_UPDATECP); `dx`, when
  // given, holds one advance per byte; `rect` is the ETO_OPAQUE / ETO_CLIPPED rectangle.
  void Text(QPointF at, UINT options, const QRectF* rect, const std::string& text, const std::vector<double>* dx);
  // Draws `image`'s part `source` (its pixels) into the logical rectangle `x, y, width,
  // height` (negative sizes mirror) by a raster operation.
  void Image(double x, double y, double width, double height, const QImage& image, const QRect& source, DWORD rop);
  // A raster operation with the brush only (PATCOPY, DSTINVERT, BLACKNESS...).
  void PatBlt(double x, double y, double width, double height, DWORD rop);
  void FillRegion(const QRegion& region, const MetafileBrush& brush);
  void FrameRegion(const QRegion& region, const MetafileBrush& brush, double width, double height);
  void InvertRegion(const QRegion& region);
  // The current brush in a region.
  void PaintRegion(const QRegion& region);

  // Clipping, in logical units. A region in the target's device pixels combines with the
  // metafile's clipping by RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF or RGN_COPY (null with RGN_COPY:
  // no clipping of the metafile's own); the metafile's clipping lies within the target's own.
  void IntersectClip(double left, double top, double right, double bottom);
  void ExcludeClip(double left, double top, double right, double bottom);
  void CombineClipRegion(const QRegion* deviceRegion, int mode);
  // A region of the metafile's logical units, or of its "device" space, in device pixels.
  QRegion LogicalToDevice(const QRegion& region) const;
  QRegion MetafileDeviceToDevice(const QRegion& region) const;

 private:
  struct State {
    MetafileMapping mapping;
    QTransform world;
    std::optional<LOGPEN> pen;
    std::optional<MetafileBrush> brush;
    std::optional<LOGFONTA> font;
    UINT textAlign = 0;
    double characterExtra = 0;
    int polyFillMode = ALTERNATE;
    QPointF position;
  };

  QPoint Device(QPointF p) const;
  QRect DeviceRect(double left, double top, double right, double bottom) const;
  double ScaleX() const;
  double ScaleY() const;
  // Makes the selected pen, brush and font at the current scale and selects them into the target.
  void Realize();
  void MappingChanged() { realized_ = false; }
  HBRUSH MakeBrush(const MetafileBrush& brush) const;
  HRGN MakeRegion(const QRegion& deviceRegion) const;

  HDC target_;
  QTransform base_;
  State state_;
  std::vector<State> saved_;
  std::vector<int> targetLevels_;  // the target's SaveDC level of each saved state
  int targetLevel_ = 0;            // the target's level from before the player
  QRegion targetClip_;             // the target's clipping, device pixels
  bool targetClipped_ = false;
  bool realized_ = false;
  HPEN pen_ = 0;
  HBRUSH brush_ = 0;
  HFONT font_ = 0;
};

// Points in the metafile's coordinates are clamped to this, so that no device coordinate
// overflows whatever the metafile says.
inline constexpr double kLargestMetafileCoordinate = 1 << 28;

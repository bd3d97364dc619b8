/*
 * Turns what a pen strokes into a shape to fill. PathDevice lends a QPainter its PathEngine, which
 * maps each path or polygon to device coordinates and stores it instead of drawing it.
 * StrokeOutline runs the caller's drawing on that device, then widens the stored paths with the
 * pen and joins them. The widening comes after the mapping, so a scale set while drawing moves the
 * points but leaves the pen width alone.
 */
#include "platform/ui/stroke_outline.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace {

// Takes what a painter strokes as paths, in the painter's device coordinates. A painter hands a
// plain engine rectangles, lines and ellipses as paths or polygons.
class PathEngine : public QPaintEngine {
 public:
  // Claiming all features makes QPainter pass paths on whole, with the transform as state, instead
  // of emulating either.
  PathEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPath(const QPainterPath& path) override { paths_.push_back(transform_.map(path)); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    // A polyline stays open; the other modes get their last side, so three points give a full
    // triangle.
    if (mode != PolylineMode) path.closeSubpath();
    paths_.push_back(transform_.map(path));
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }

  const std::vector<QPainterPath>& paths() const { return paths_; }

 private:
  QTransform transform_;
  std::vector<QPainterPath> paths_;
};

class PathDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }
  const PathEngine& engine() const { return engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight: return 1 << 24;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 1;
    }
  }

 private:
  // Mutable because paintEngine() is const yet must hand out an engine the painter can change.
  mutable PathEngine engine_;
};

}  // namespace

QPainterPath StrokeOutline(const QPen& pen, const std::function<void(QPainter&)>& draw) {
  PathDevice device;
  {
    // The painter ends with this scope, so painting is over before the paths are read.
    QPainter painter(&device);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw(painter);
  }
  QPainterPathStroker stroker(pen);
  QPainterPath outline;
  // With the odd-even rule, the spot where two strokes cross would become a hole.
  outline.setFillRule(Qt::WindingFill);
  for (const QPainterPath& path : device.engine().paths()) outline.addPath(stroker.createStroke(path));
  return outline;
}

// The area a pen covers, as printed pages fill it: a line's rectangle, a frame's ring, and a
// dotted line's dots, as wide as the pen and no longer than the line.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPen>

#include "platform/ui/stroke_outline.h"

namespace {

QPen Pen(double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(Qt::black, width, style, Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

TEST(StrokeOutline, ALineCoversItsLengthAndThePensWidth) {
  QPainterPath line = StrokeOutline(Pen(4), [](QPainter& p) { p.drawLine(QPointF(10, 20), QPointF(110, 20)); });
  EXPECT_EQ(line.boundingRect(), QRectF(10, 18, 100, 4));
  EXPECT_TRUE(line.contains(QPointF(60, 21)));
  EXPECT_FALSE(line.contains(QPointF(60, 23)));
  EXPECT_FALSE(line.contains(QPointF(111, 20)));  // flat caps end where the line ends
}

TEST(StrokeOutline, AFrameIsARingAndItsInsideStaysOpen) {
  QPainterPath frame = StrokeOutline(Pen(2), [](QPainter& p) { p.drawRect(QRectF(0, 0, 50, 30)); });
  EXPECT_EQ(frame.boundingRect(), QRectF(-1, -1, 52, 32));
  EXPECT_TRUE(frame.contains(QPointF(25, 0.5)));
  EXPECT_TRUE(frame.contains(QPointF(0.5, 15)));
  EXPECT_FALSE(frame.contains(QPointF(25, 15)));
}

TEST(StrokeOutline, ADottedLineIsItsDotsAndAPainterTransformMovesThem) {
  QPainterPath dots = StrokeOutline(Pen(1, Qt::DotLine), [](QPainter& p) {
    p.translate(100, 0);
    p.drawLine(QPointF(0, 5), QPointF(30, 5));
  });
  EXPECT_EQ(dots.boundingRect().left(), 100);
  EXPECT_LE(dots.boundingRect().right(), 130);
  // Dots a unit long with two units between them.
  EXPECT_TRUE(dots.contains(QPointF(100.5, 5)));
  EXPECT_FALSE(dots.contains(QPointF(101.5, 5)));
  EXPECT_FALSE(dots.contains(QPointF(102.5, 5)));
  EXPECT_TRUE(dots.contains(QPointF(103.5, 5)));
}

TEST(StrokeOutline, NothingDrawnCoversNothing) {
  EXPECT_TRUE(StrokeOutline(Pen(3), [](QPainter&) {}).isEmpty());
}

}  // namespace

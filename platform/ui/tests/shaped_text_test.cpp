// Lines drawn and measured from their kept shapes look and measure exactly as Qt draws and
// measures them afresh, in every font, size and scale, and stay right when the kept lines are
// dropped.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/ui/shaped_text.h"

namespace {

QFont FontOf(const char* family, int pixels, bool underline = false, int weight = QFont::Normal) {
  QFont font{QString::fromUtf8(family)};
  font.setPixelSize(pixels);
  font.setUnderline(underline);
  font.setWeight(QFont::Weight(weight));
  return font;
}

// A line drawn on white, by Qt itself or from its shape.
QImage Drawn(const QFont& font, QPointF origin, const QString& text, bool shaped, double scale = 1) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setPen(QColor(0x20, 0x40, 0x80));
  painter.setFont(font);
  if (shaped) DrawShapedLine(painter, font, origin, text);
  else painter.drawText(origin, text);
  return image;
}

struct LineCase {
  const char* family;
  int pixels;
  bool underline;
  int weight;
  const char* text;
  double x;
  double scale = 1;  // of the painter, as printed pages are drawn
};

const LineCase kLines[] = {
    {"IPAPGothic", 12, false, QFont::Normal, "取引先との打ち合わせ（第二会議室）", 2},
    {"IPAGothic", 12, false, QFont::Normal, "10:30 ｶﾞｲｼｭﾂ 半角カナ and ASCII", 0.5},
    {"IPAPMincho", 17, false, QFont::Bold, "出張（大阪支社・京都営業所）…", 3.25},
    {"IPAPGothic", 9, false, QFont::Normal, "12大安", 1},
    {"IPAPMincho", 72, false, QFont::Normal, "3月", 1.5},  // larger than the glyphs Qt keeps as images
    {"IPAPMincho", 240, false, QFont::Normal, "3月", 1.5, 0.3},
    {"IPAPGothic", 12, false, QFont::Normal, "決算準備期間", 0.5, 2.5},
    {"IPAPMincho", 216, false, QFont::Normal, "3", 10, 1},
    {"IPAPGothic", 35, false, QFont::Bold, "32", 0.25, 3},
    {"IPAPGothic", 12, true, QFont::Normal, "下線の付いた予定", 4},
    {"IPAPGothic", 12, false, QFont::Normal, "", 0},
};

TEST(ShapedText, KeptLinesDrawTheSamePixelsAsQtDrawsThem) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.text);
    QFont font = FontOf(c.family, c.pixels, c.underline, c.weight);
    QString text = QString::fromUtf8(c.text);
    QPointF origin(c.x, 250 / c.scale);
    QImage expected = Drawn(font, origin, text, false, c.scale);
    EXPECT_EQ(Drawn(font, origin, text, true, c.scale), expected) << "first drawing";
    EXPECT_EQ(Drawn(font, origin, text, true, c.scale), expected) << "drawn again from the kept shape";
  }
}

TEST(ShapedText, TheSameTextIsMeasuredInEachFontItIsAskedIn) {
  const QString text = QString::fromUtf8("出張（大阪支社）");
  const QFont fonts[] = {FontOf("IPAPGothic", 12), FontOf("IPAPGothic", 16), FontOf("IPAMincho", 12),
                         FontOf("IPAPGothic", 12, false, QFont::Bold)};
  for (int round = 0; round < 2; ++round) {
    for (const QFont& font : fonts) {
      EXPECT_EQ(ShapedAdvance(font, text), QFontMetricsF(font).horizontalAdvance(text)) << font.toString().toStdString();
    }
  }
  EXPECT_LT(ShapedAdvance(fonts[0], text), ShapedAdvance(fonts[1], text));
}

TEST(ShapedText, LinesStayRightAfterTheKeptOnesAreDropped) {
  QFont font = FontOf("IPAPGothic", 12);
  const QString first = QString::fromUtf8("最初の行");
  QImage expected = Drawn(font, QPointF(1, 28), first, false);
  ASSERT_EQ(Drawn(font, QPointF(1, 28), first, true), expected);
  // More lines than are kept, so that the first one has been dropped and is shaped anew.
  for (int i = 0; i < 10000; ++i) ShapedAdvance(font, QString::number(i));
  EXPECT_EQ(ShapedAdvance(font, first), QFontMetricsF(font).horizontalAdvance(first));
  EXPECT_EQ(Drawn(font, QPointF(1, 28), first, true), expected);
}

}  // namespace

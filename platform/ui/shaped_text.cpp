#include "platform/ui/shaped_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <optional>

#include "platform/ui/printer_page.h"

namespace {

// Enough for a month of cells with their lists and bars, and the cuts tried for ellipses.
constexpr qsizetype kMostLines = 8192;

struct LineKey {
  QFont font;
  QString text;
  bool operator==(const LineKey& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const LineKey& key, size_t seed) { return qHashMulti(seed, key.font, key.text); }

struct ShapedLine {
  double advance = 0;
  std::optional<QList<QGlyphRun>> glyphs;  // shaped when the line is first drawn
};

ShapedLine& LineOf(const QFont& font, const QString& text) {
  thread_local QHash<LineKey, ShapedLine> lines;
  LineKey key{font, text};
  auto found = lines.find(key);
  if (found != lines.end()) return *found;
  if (lines.size() >= kMostLines) lines.clear();
  ShapedLine line;
  line.advance = QFontMetricsF(font).horizontalAdvance(text);
  return *lines.insert(key, line);
}

QList<QGlyphRun> GlyphsOf(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, -line.ascent()));  // the baseline at 0
  }
  layout.endLayout();
  return layout.glyphRuns();
}

// Decorations are drawn by QPainter::drawText from the line's own metrics; such lines keep that
// path rather than the glyph runs' own decorations.
bool Decorated(const QFont& font) { return font.underline() || font.strikeOut() || font.overline(); }

}  // namespace

double ShapedAdvance(const QFont& font, const QString& text) { return LineOf(font, text).advance; }

void DrawShapedLine(QPainter& painter, const QFont& font, QPointF origin, const QString& text) {
  // A recording keeps text as text (a printed page's, searchable in its PDF) but glyph runs only
  // as outlines.
  if (Decorated(font) || PaintsIntoPicture(painter)) {
    painter.setFont(font);
    painter.drawText(origin, text);
    return;
  }
  ShapedLine& line = LineOf(font, text);
  if (!line.glyphs) line.glyphs = GlyphsOf(font, text);
  for (const QGlyphRun& run : *line.glyphs) painter.drawGlyphRun(origin, run);
}

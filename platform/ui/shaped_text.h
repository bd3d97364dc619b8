// Lines of text shaped once per font and text. Views draw the same labels at every paint and
// measure a line before drawing it (for its alignment or an ellipsis), and shaping a line is
// most of what drawing text costs, so the advance and the glyphs of a line are kept. Each
// thread keeps its own lines, as Qt keeps its fonts per thread.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

// The advance of one line of text in the font, as QFontMetricsF::horizontalAdvance gives it.
double ShapedAdvance(const QFont& font, const QString& text);
// Draws one line with its baseline starting at `origin`, as QPainter::drawText does.
void DrawShapedLine(QPainter& painter, const QFont& font, QPointF origin, const QString& text);

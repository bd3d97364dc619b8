// The metrics GDI reports for the installed fonts. The faces the system names (ＭＳ ゴシック,
// ＭＳ 明朝 and their proportional forms) have a character cell exactly one em high, with no
// internal leading, so the IPA fonts that stand for them are measured the same way: a font
// asked for with a height of -12 (the em) or 12 (the cell) is 12 pixels from cell top to
// bottom, and the layouts that the system gives in pixels fit as they do on Windows.
#pragma once

#include <QFont>

#include "platform/ui/ui_types.h"

struct CellMetrics {
  int ascent = 0;   // cell top to baseline
  int descent = 0;  // baseline to cell bottom
  int height = 0;   // the cell: ascent + descent, which is the em
  int externalLeading = 0;
  int averageWidth = 0;
  int maximumWidth = 0;
};

// The em in device pixels of a LOGFONT height (negative: the em, positive: the cell, which is
// the same; 0: the default size) at a mapping scale.
int EmOfFontHeight(LONG height, double scale);
// The whole-pixel metrics of a Qt font whose pixel size is its em.
CellMetrics CellMetricsOf(const QFont& font);

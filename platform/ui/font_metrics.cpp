#include "platform/ui/font_metrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultEm = 12;

}  // namespace

int EmOfFontHeight(LONG height, double scale) {
  if (height == 0) return kDefaultEm;
  return std::max(1, int(std::lround(std::fabs(height * scale))));
}

CellMetrics CellMetricsOf(const QFont& font) {
  // Asked at every text call; a font's metrics never change, and each thread has its fonts.
  thread_local QHash<QFont, CellMetrics> known;
  if (auto found = known.constFind(font); found != known.constEnd()) return *found;
  QFontMetricsF metrics(font);
  CellMetrics cell;
  int em = font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(metrics.ascent() + metrics.descent()));
  // The baseline where the font's own ascender puts it; the rest of the em lies below.
  cell.ascent = std::clamp(int(std::lround(metrics.ascent())), 0, em);
  cell.descent = em - cell.ascent;
  cell.height = em;
  cell.externalLeading = std::max(0, int(std::lround(metrics.leading())));
  cell.averageWidth = int(std::lround(metrics.averageCharWidth()));
  cell.maximumWidth = int(std::lround(metrics.maxWidth()));
  if (known.size() >= 256) known.clear();  // zoomed previews make a font per scale
  known.insert(font, cell);
  return cell;
}

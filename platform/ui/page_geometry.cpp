#include "platform/ui/page_geometry.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whole dots in a length of tenths of a millimetre.
int Dots(int tenths, int dpi) { return int(int64_t(tenths) * dpi / 254); }
// Dots for a margin: rounded, since a printer's edge need not fall on a dot.
int MarginDots(int tenths, int dpi) { return int((int64_t(tenths) * dpi + 127) / 254); }

}  // namespace

PageGeometry ComputePageGeometry(int width, int length, bool landscape, const int margins[4],
                                 int dpiX, int dpiY) {
  int left = margins[0], top = margins[1], right = margins[2], bottom = margins[3];
  if (landscape) {
    // Turned to the left: the portrait top edge becomes the left edge.
    std::swap(width, length);
    int l = top, t = right, r = bottom, b = left;
    left = l, top = t, right = r, bottom = b;
  }
  PageGeometry g;
  g.dpiX = dpiX;
  g.dpiY = dpiY;
  g.physicalWidth = Dots(width, dpiX);
  g.physicalHeight = Dots(length, dpiY);
  g.offsetX = std::min(MarginDots(left, dpiX), g.physicalWidth);
  g.offsetY = std::min(MarginDots(top, dpiY), g.physicalHeight);
  g.printableWidth = std::max(0, g.physicalWidth - g.offsetX - MarginDots(right, dpiX));
  g.printableHeight = std::max(0, g.physicalHeight - g.offsetY - MarginDots(bottom, dpiY));
  g.printableWidthMm = int((int64_t(g.printableWidth) * 254 + dpiX * 5) / (int64_t(dpiX) * 10));
  g.printableHeightMm = int((int64_t(g.printableHeight) * 254 + dpiY * 5) / (int64_t(dpiY) * 10));
  return g;
}

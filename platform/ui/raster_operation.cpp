#include "platform/ui/raster_operation.h"

bool RasterOperationUsesSource(DWORD rop) {
  BYTE table = BYTE(rop >> 16);
  // The source matters when swapping its value changes the result somewhere.
  return ((table >> 2) & 0x33) != (table & 0x33);
}

void ApplyRasterOperation(QImage& target, const QRect& area, const QImage* source,
                          QPoint sourceOrigin, const QImage* pattern, DWORD rop,
                          const QRegion& drawable) {
  BYTE table = BYTE(rop >> 16);
  QRect clipped = area & target.rect();
  for (const QRect& part : drawable.intersected(clipped)) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
      const QRgb* sourceLine = nullptr;
      int sy = sourceOrigin.y() + (y - area.top());
      if (source != nullptr && sy >= 0 && sy < source->height()) {
        sourceLine = reinterpret_cast<const QRgb*>(source->constScanLine(sy));
      }
      const QRgb* patternLine =
          pattern != nullptr ? reinterpret_cast<const QRgb*>(pattern->constScanLine(y - area.top()))
                             : nullptr;
      for (int x = part.left(); x <= part.right(); ++x) {
        uint32_t d = line[x] & 0xFFFFFFu;
        uint32_t s = 0;
        if (sourceLine != nullptr) {
          int sx = sourceOrigin.x() + (x - area.left());
          if (sx >= 0 && sx < source->width()) s = sourceLine[sx] & 0xFFFFFFu;
        }
        uint32_t p = patternLine != nullptr ? patternLine[x - area.left()] & 0xFFFFFFu : 0;
        uint32_t result = 0;
        for (int i = 0; i < 8; ++i) {
          if (!((table >> i) & 1)) continue;
          uint32_t term = (i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d);
          result |= term;
        }
        line[x] = 0xFF000000u | (result & 0xFFFFFFu);
      }
    }
  }
}

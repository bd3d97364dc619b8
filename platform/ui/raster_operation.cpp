#include "platform/ui/raster_operation.h"

#include <algorithm>

namespace {

// The general truth table, one term per set bit.
uint32_t ByTable(BYTE table, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t result = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((table >> i) & 1)) continue;
    result |= (i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d);
  }
  return result;
}

// Runs `op` (pattern, source, destination → result) over the drawable part of `area`; the
// pixel loop is made once per operation, so that copies and fills run at memory speed.
template <class Op>
void Combine(QImage& target, const QRect& area, const QImage* source, QPoint sourceOrigin, const QImage* pattern,
             const QRegion& drawable, Op op) {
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
          pattern != nullptr ? reinterpret_cast<const QRgb*>(pattern->constScanLine(y - area.top())) : nullptr;
      // The source columns that exist; outside them the source reads 0.
      int sourceFrom = part.right() + 1, sourceTo = part.right();
      if (sourceLine != nullptr) {
        const int shift = sourceOrigin.x() - area.left();
        sourceFrom = std::max(part.left(), -shift);
        sourceTo = std::min(part.right(), source->width() - 1 - shift);
      }
      for (int x = part.left(); x <= part.right(); ++x) {
        const uint32_t d = line[x] & 0xFFFFFFu;
        const uint32_t s =
            x >= sourceFrom && x <= sourceTo ? sourceLine[sourceOrigin.x() + (x - area.left())] & 0xFFFFFFu : 0;
        const uint32_t p = patternLine != nullptr ? patternLine[x - area.left()] & 0xFFFFFFu : 0;
        line[x] = 0xFF000000u | (op(p, s, d) & 0xFFFFFFu);
      }
    }
  }
}

}  // namespace

bool RasterOperationUsesSource(DWORD rop) {
  BYTE table = BYTE(rop >> 16);
  // The source matters when swapping its value changes the result somewhere.
  return ((table >> 2) & 0x33) != (table & 0x33);
}

bool RasterOperationUsesPattern(DWORD rop) {
  BYTE table = BYTE(rop >> 16);
  return ((table >> 4) & 0x0F) != (table & 0x0F);
}

void ApplyRasterOperation(QImage& target, const QRect& area, const QImage* source,
                          QPoint sourceOrigin, const QImage* pattern, DWORD rop,
                          const QRegion& drawable) {
  const BYTE table = BYTE(rop >> 16);
  auto run = [&](auto op) { Combine(target, area, source, sourceOrigin, pattern, drawable, op); };
  // The operations the screens use most, each with its own loop.
  switch (table) {
    case 0xCC: return run([](uint32_t, uint32_t s, uint32_t) { return s; });       // SRCCOPY
    case 0xF0: return run([](uint32_t p, uint32_t, uint32_t) { return p; });       // PATCOPY
    case 0x00: return run([](uint32_t, uint32_t, uint32_t) { return 0u; });        // BLACKNESS
    case 0xFF: return run([](uint32_t, uint32_t, uint32_t) { return ~0u; });       // WHITENESS
    case 0x55: return run([](uint32_t, uint32_t, uint32_t d) { return ~d; });      // DSTINVERT
    case 0x66: return run([](uint32_t, uint32_t s, uint32_t d) { return s ^ d; });  // SRCINVERT
    case 0x88: return run([](uint32_t, uint32_t s, uint32_t d) { return s & d; });  // SRCAND
    case 0xEE: return run([](uint32_t, uint32_t s, uint32_t d) { return s | d; });  // SRCPAINT
    case 0x5A: return run([](uint32_t p, uint32_t, uint32_t d) { return p ^ d; });  // PATINVERT
    default: return run([table](uint32_t p, uint32_t s, uint32_t d) { return ByTable(table, p, s, d); });
  }
}

/*
 * Turns the device-independent bitmaps inside metafile records into images, with each header size
 * checked against the bytes at hand before the pixels are decoded, and finds which image rows a
 * record's source rectangle means.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/ui/dib.h"
#include "platform/ui/dib_decoder.h"
#include "platform/ui/metafile_play.h"

namespace {

// The bytes of the header with its colours.
size_t InfoBytes(const DibLayout& layout, UINT usage) {
  // With DIB_PAL_COLORS the table holds 16-bit palette indexes: 256 of them take 512 bytes.
  size_t entry = usage == DIB_PAL_COLORS ? sizeof(WORD) : layout.paletteBytes;
  return layout.headerBytes + layout.colorCount * entry;
}

}  // namespace

QImage DecodeRecordBitmap(const BYTE* data, size_t available, UINT usage, bool* bottomUp) {
  DibLayout layout;
  if (!ReadDibLayout(data, available, &layout)) return QImage();
  size_t info = InfoBytes(layout, usage);
  // The pixels begin right after the header and colours, so both must fit first; otherwise the
  // subtraction below would wrap.
  if (info > available) return QImage();
  return DecodeRecordBitmap(data, info, data + info, available - info, usage, bottomUp);
}

QImage DecodeRecordBitmap(const BYTE* info, size_t infoBytes, const BYTE* bits, size_t bitsBytes, UINT usage,
                          bool* bottomUp) {
  DibLayout layout;
  if (info == nullptr || bits == nullptr || !ReadDibLayout(info, infoBytes, &layout)) return QImage();
  if (InfoBytes(layout, usage) > infoBytes) return QImage();
  *bottomUp = layout.bottomUp;
  return DecodeDib(info, infoBytes, bits, bitsBytes, usage);
}

QRect DibSourceRect(int x, int y, int width, int height, int imageHeight, bool bottomUp) {
  // A bitmap has at most 32767 rows and columns; larger values only have to stay harmless.
  auto sane = [](int v) { return std::clamp(v, -(1 << 24), 1 << 24); };
  x = sane(x), y = sane(y), width = sane(width), height = sane(height);
  int left = std::min(x, x + width);
  int bottom = std::min(y, y + height);
  int w = std::abs(width), h = std::abs(height);
  // Of 100 bottom-up rows, y 10 and height 20 give top 70.
  int top = bottomUp ? imageHeight - bottom - h : bottom;
  return QRect(left, top, w, h);
}

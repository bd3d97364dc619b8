/*
 * Reads packed DIBs and bitmap files into Qt images and writes images back as packed DIBs. Both
 * readers let ReadDibLayout parse the header, limit the sides, work out where the colour table
 * ends and pass table and rows to DecodeDib with their lengths. The writer goes the other way and
 * gets its palette from ReduceColors when the source is not yet indexed. Failures travel as a null
 * image or a 0 block.
 */
#include "util/picture/dib_depth.h"
#include "util/picture/packed_picture.h"

#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/dib.h"
#include "platform/ui/dib_decoder.h"

namespace {

// Bitmap files and packed DIBs larger than this in either direction are refused as damaged.
constexpr LONG kLargestSide = 32768;

}  // namespace

QImage ImageFromPackedDib(const void* dib, size_t size) {
  if (dib == nullptr || size < sizeof(DWORD)) return {};
  DibLayout layout;
  if (!ReadDibLayout(dib, size, &layout)) return {};
  if (layout.width <= 0 || layout.height <= 0 || layout.width > kLargestSide || layout.height > kLargestSide) return {};
  size_t pixels = layout.headerBytes + layout.colorCount * layout.paletteBytes;
  // Checked before the subtraction below, whose unsigned result would otherwise wrap to a huge row
  // length. A 40-byte header with 256 four-byte colours puts the rows at 1064.
  if (pixels > size) return {};
  const BYTE* bytes = static_cast<const BYTE*>(dib);
  return DecodeDib(dib, pixels, bytes + pixels, size - pixels, DIB_RGB_COLORS);
}

QImage ImageFromDibBlock(HGLOBAL block) {
  if (block == 0) return {};
  const void* dib = GlobalLock(block);
  if (dib == nullptr) return {};
  QImage image = ImageFromPackedDib(dib, GlobalSize(block));
  GlobalUnlock(block);
  return image;
}

QImage ImageFromBitmapFile(const void* file, size_t size) {
  if (file == nullptr || size < sizeof(BITMAPFILEHEADER)) return {};
  BITMAPFILEHEADER header;
  std::memcpy(&header, file, sizeof header);
  if (header.bfType != 0x4D42) return {};
  const BYTE* dib = static_cast<const BYTE*>(file) + sizeof header;
  size_t dibSize = size - sizeof header;
  // The rows start where the file header says, which may leave a gap after the colours.
  DibLayout layout;
  if (!ReadDibLayout(dib, dibSize, &layout)) return {};
  if (layout.width <= 0 || layout.height <= 0 || layout.width > kLargestSide || layout.height > kLargestSide) return {};
  size_t table = layout.headerBytes + layout.colorCount * layout.paletteBytes;
  if (table > dibSize) return {};
  // bfOffBits counts from the start of the file, so the 14 bytes of the file header come off: 54
  // gives 40. An offset that would fall inside the header or table, such as 0, is replaced by the
  // end of the table.
  size_t rows = header.bfOffBits >= sizeof header + table ? header.bfOffBits - sizeof header : table;
  if (rows > dibSize) return {};
  return DecodeDib(dib, table, dib + rows, dibSize - rows, DIB_RGB_COLORS);
}

QImage ReduceColors(const QImage& image, int bits, bool dither) {
  Qt::ImageConversionFlags flags = Qt::ColorOnly | (dither ? Qt::DiffuseDither : Qt::ThresholdDither);
  if (bits == 1) return image.convertToFormat(QImage::Format_Mono, flags);
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, flags);
  // For 4 bits a picture that needs no more than 16 colours keeps its own table. Otherwise the
  // original image, not the indexed one, is converted again, so the two reductions do not add up.
  // The result still holds one byte per pixel.
  if (bits == 8 || indexed.colorCount() <= 16) return indexed;
  // Sixteen colours: the standard display colours.
  static const QList<QRgb> kSixteen = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  return image.convertToFormat(QImage::Format_Indexed8, kSixteen, flags);
}

HGLOBAL PackedDibFromImage(const QImage& source, int bits) {
  if (source.isNull()) return 0;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
  QImage image;
  std::vector<QRgb> colors;
  if (bits <= 8) {
    image = source.format() == QImage::Format_Indexed8 || source.format() == QImage::Format_Mono
                ? source
                : ReduceColors(source, bits, false);
    // Mono lines pack eight pixels to a byte, while the loop below reads one index per byte.
    if (image.format() != QImage::Format_Indexed8) image = image.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = image.colorTable();
    colors.assign(table.begin(), table.end());
    // A larger table would hold indices that do not fit the pixel's bits. Smaller ones are padded
    // with black to the full 2, 16 or 256 entries that biClrUsed announces.
    if (int(table.size()) > (1 << bits)) return 0;
    colors.resize(size_t(1) << bits, qRgb(0, 0, 0));
  } else {
    image = source.convertToFormat(QImage::Format_RGB32);
  }
  const LONG width = image.width();
  const LONG height = image.height();
  const size_t rowBytes = DibRowBytes(width, WORD(bits));
  const size_t tableBytes = colors.size() * sizeof(RGBQUAD);
  const size_t total = sizeof(BITMAPINFOHEADER) + tableBytes + rowBytes * size_t(height);
  // The zero fill is needed: indexed pixels are ORed into their bytes, and row padding and the
  // fourth byte of 32-bit pixels are never written.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, total);
  if (block == 0) return 0;
  BYTE* out = static_cast<BYTE*>(GlobalLock(block));
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = WORD(bits);
  header.biCompression = BI_RGB;
  header.biSizeImage = DWORD(rowBytes * size_t(height));
  header.biClrUsed = DWORD(colors.size());
  std::memcpy(out, &header, sizeof header);
  for (size_t i = 0; i < colors.size(); ++i) {
    RGBQUAD q{BYTE(qBlue(colors[i])), BYTE(qGreen(colors[i])), BYTE(qRed(colors[i])), 0};
    std::memcpy(out + sizeof header + i * sizeof q, &q, sizeof q);
  }
  BYTE* rows = out + sizeof header + tableBytes;
  for (LONG y = 0; y < height; ++y) {
    BYTE* row = rows + size_t(height - 1 - y) * rowBytes;
    const uchar* line = image.constScanLine(int(y));
    for (LONG x = 0; x < width; ++x) {
      if (bits <= 8) {
        unsigned index = line[x];
        size_t bit = size_t(x) * unsigned(bits);
        // The leftmost pixel takes the highest bits. At 4 bits, x = 2 starts at bit 8 and is
        // shifted by 4 into the high half of byte 1; x = 3 is shifted by 0 into the low half.
        row[bit / 8] |= BYTE(index << (8 - bits - bit % 8));
        continue;
      }
      QRgb c = reinterpret_cast<const QRgb*>(line)[x];
      if (bits == 16) {
        WORD v = WORD(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
        std::memcpy(row + x * 2, &v, 2);
      } else {
        BYTE* p = row + size_t(x) * size_t(bits / 8);
        p[0] = BYTE(qBlue(c));
        p[1] = BYTE(qGreen(c));
        p[2] = BYTE(qRed(c));
      }
    }
  }
  GlobalUnlock(block);
  return block;
}

// Needs no checks of its own: an unreadable block becomes a null image, for which the writer
// returns 0.
HGLOBAL ConvertDibDepth(HGLOBAL block, int bits) { return PackedDibFromImage(ImageFromDibBlock(block), bits); }

/*
 * Rewrites DIBs with a longer header, bit-field pixels or top-down rows into the plain form.
 * NeedsPlainDibForm decides, and PlainDibForm then takes one of three paths: run-length data is
 * copied whole behind the shortened header, bit-field pixels are converted one by one, and other
 * rows are copied in bottom-up order.
 */
#include <bit>
#include <cstring>

#include "util/dib/dib_helpers.h"

namespace {

template <class T>
T ReadAt(const BYTE* p, size_t offset) {
  T value;
  std::memcpy(&value, p + offset, sizeof value);
  return value;
}

// One channel of a bit-field pixel widened or narrowed to 8 bits.
BYTE Channel(DWORD pixel, DWORD mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const DWORD value = (pixel & mask) >> shift;
  // A 10-bit channel keeps its upper 8 bits: 1023 >> 2 = 255.
  if (bits >= 8) return BYTE(value >> (bits - 8));
  // A narrower channel is scaled so that its highest value gives 255: with 5 bits, 31 becomes 255
  // and 16 becomes 16 * 255 / 31 = 131.
  return BYTE(value * 255 / ((DWORD(1) << bits) - 1));
}

}  // namespace

bool NeedsPlainDibForm(const void* dib, size_t size) {
  DibLayout layout;
  // A core header has neither a compression field nor a negative height, so it needs no rewriting.
  if (dib == nullptr || !ReadDibLayout(dib, size, &layout) || layout.core) return false;
  return ReadAt<DWORD>(static_cast<const BYTE*>(dib), 0) != sizeof(BITMAPINFOHEADER) ||
         layout.compression == BI_BITFIELDS || !layout.bottomUp;
}

std::vector<BYTE> PlainDibForm(const void* dib, size_t size) {
  DibLayout l;
  if (!NeedsPlainDibForm(dib, size) || !ReadDibLayout(dib, size, &l)) return {};
  const auto* in = static_cast<const BYTE*>(dib);
  const size_t pixelsAt = l.headerBytes + l.colorCount * l.paletteBytes;
  const bool rle = l.compression == BI_RLE8 || l.compression == BI_RLE4;
  // The length of run-length data does not follow from width and height, so it is not compared
  // here; the copy below takes everything up to the end of the block.
  if (pixelsAt > size || (!rle && l.imageBytes > size - pixelsAt)) return {};

  BITMAPINFOHEADER header = ReadAt<BITMAPINFOHEADER>(in, 0);
  header.biSize = sizeof header;
  // A top-down source stores a negative height; the row count from the layout replaces it.
  header.biHeight = l.height;
  std::vector<BYTE> out;
  if (rle) {
    // Compressed rows are always bottom-up: only the header is shortened.
    out.resize(sizeof header);
    std::memcpy(out.data(), &header, sizeof header);
    out.insert(out.end(), in + l.headerBytes, in + size);
    return out;
  }
  const bool fields = l.compression == BI_BITFIELDS;
  const WORD bits = fields ? WORD(24) : l.bitCount;
  const size_t inRow = DibRowBytes(l.width, l.bitCount);
  const size_t outRow = DibRowBytes(l.width, bits);
  if (fields) {
    // The masks become plain 24-bit colours; a palette beside true colour is only a hint.
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    header.biClrUsed = 0;
    header.biClrImportant = 0;
  }
  header.biSizeImage = DWORD(outRow * size_t(l.height));
  const size_t colours = fields ? 0 : l.colorCount * sizeof(RGBQUAD);
  // The new bytes are zero, which also sets the row padding that the pixel loop does not write.
  out.resize(sizeof header + colours + outRow * size_t(l.height));
  std::memcpy(out.data(), &header, sizeof header);
  std::memcpy(out.data() + sizeof header, in + l.headerBytes, colours);
  BYTE* rows = out.data() + sizeof header + colours;
  DWORD masks[3] = {};
  if (fields) {
    // The masks lie at offset 40 either way: behind a 40-byte header, or as the first fields a
    // longer header adds.
    for (int i = 0; i < 3; ++i) masks[i] = ReadAt<DWORD>(in, sizeof(BITMAPINFOHEADER) + 4 * i);
  }
  for (LONG r = 0; r < l.height; ++r) {
    // Output row r counts from the bottom; a top-down source holds that row at height - 1 - r.
    const BYTE* source = in + pixelsAt + inRow * size_t(l.bottomUp ? r : l.height - 1 - r);
    BYTE* target = rows + outRow * size_t(r);
    if (!fields) {
      std::memcpy(target, source, inRow);
      continue;
    }
    for (LONG x = 0; x < l.width; ++x) {
      const DWORD pixel = l.bitCount == 16 ? ReadAt<WORD>(source, 2 * size_t(x)) : ReadAt<DWORD>(source, 4 * size_t(x));
      // The masks come in the order red, green, blue, but a 24-bit pixel is stored blue first, so
      // their index runs backwards.
      target[3 * x] = Channel(pixel, masks[2]);
      target[3 * x + 1] = Channel(pixel, masks[1]);
      target[3 * x + 2] = Channel(pixel, masks[0]);
    }
  }
  return out;
}

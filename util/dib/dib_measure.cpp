/*
 * Reads sizes and counts out of a packed DIB with either header form. The getters build on one
 * another: the pixel address needs the colour table size, which needs the colour count. They do no
 * bounds checks, so DibFitsBlock has to accept a block before their results are used as offsets
 * into it.
 */
#include <cstring>

#include "util/dib/dib_helpers.h"

namespace {

template <class T>
T ReadField(const void* dib, size_t offset) {
  // Copying the bytes works at any alignment of `dib`.
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(dib) + offset, sizeof value);
  return value;
}

}  // namespace

bool DibHasInfoHeader(const void* dib) {
  return ReadField<DWORD>(dib, 0) == sizeof(BITMAPINFOHEADER);
}

// For an 8-bit DIB with a 40-byte header and no colours-used value, the pixels start at 40 + 256 *
// 4 = 1064.
const BYTE* GetDIBPixels(const void* dib) {
  return static_cast<const BYTE*>(dib) + ReadField<DWORD>(dib, 0) + GetDIBColorTableSize(dib);
}

LONG GetDIBWidth(const void* dib) {
  if (DibHasInfoHeader(dib)) return ReadField<LONG>(dib, offsetof(BITMAPINFOHEADER, biWidth));
  return ReadField<WORD>(dib, offsetof(BITMAPCOREHEADER, bcWidth));
}

LONG GetDIBHeight(const void* dib) {
  if (DibHasInfoHeader(dib)) return ReadField<LONG>(dib, offsetof(BITMAPINFOHEADER, biHeight));
  return ReadField<WORD>(dib, offsetof(BITMAPCOREHEADER, bcHeight));
}

size_t GetDIBColorTableSize(const void* dib) {
  size_t entry = DibHasInfoHeader(dib) ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);
  return size_t(GetDIBColorCount(dib)) * entry;
}

DWORD GetDIBColorCount(const void* dib) {
  WORD bits;
  if (DibHasInfoHeader(dib)) {
    DWORD used = ReadField<DWORD>(dib, offsetof(BITMAPINFOHEADER, biClrUsed));
    // A colours-used value counts at any depth, so a 24-bit DIB can have a colour table too.
    if (used != 0) return used;
    bits = ReadField<WORD>(dib, offsetof(BITMAPINFOHEADER, biBitCount));
  } else {
    bits = ReadField<WORD>(dib, offsetof(BITMAPCOREHEADER, bcBitCount));
  }
  switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

bool DibFitsBlock(const void* dib, size_t size) {
  if (dib == nullptr || size < sizeof(DWORD)) return false;
  DWORD header = ReadField<DWORD>(dib, 0);
  if (header != sizeof(BITMAPINFOHEADER) && header != sizeof(BITMAPCOREHEADER)) return false;
  // The drawing functions read the header and its colours by this layout.
  DibLayout layout;
  if (!ReadDibLayout(dib, size, &layout) || !layout.bottomUp) return false;
  size_t pixels = header + GetDIBColorTableSize(dib);
  // The subtraction comes after `pixels <= size` is known, so it cannot wrap, and no sum with a
  // large `imageBytes` can overflow.
  return pixels <= size && layout.imageBytes <= size - pixels;
}

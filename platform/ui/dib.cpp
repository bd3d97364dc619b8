#include "platform/ui/dib_decoder.h"

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr LONG kMaxSide = 32767;

template <class T>
T Read(const BYTE* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

int ShiftOf(DWORD mask) {
  if (mask == 0) return 0;
  int s = 0;
  while (!(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

int BitsOf(DWORD mask) {
  int n = 0;
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}

BYTE Channel(DWORD value, DWORD mask) {
  if (mask == 0) return 0;
  DWORD v = (value & mask) >> ShiftOf(mask);
  int bits = BitsOf(mask);
  if (bits >= 8) return BYTE(v >> (bits - 8));
  return BYTE((v * 255) / ((1u << bits) - 1));
}

// Expands RLE8 / RLE4 data into one index per pixel, bottom-up rows. Damaged runs stop the
// decoding where they start; the rest stays index 0.
bool DecodeRle(const BYTE* data, size_t size, const DibLayout& l, std::vector<BYTE>& indexes) {
  indexes.assign(size_t(l.width) * size_t(l.height), 0);
  bool four = l.compression == BI_RLE4;
  LONG x = 0, y = 0;
  size_t i = 0;
  auto put = [&](BYTE index) {
    if (x < l.width && y < l.height) indexes[size_t(y) * size_t(l.width) + size_t(x)] = index;
    ++x;
  };
  while (i + 1 < size) {
    BYTE count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      for (int n = 0; n < count; ++n) put(four ? BYTE((n % 2 == 0) ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (i + 1 >= size) return false;
      x += data[i];
      y += data[i + 1];
      i += 2;
    } else {
      size_t bytes = four ? (size_t(value) + 1) / 2 : value;
      size_t padded = (bytes + 1) & ~size_t(1);
      if (i + bytes > size) return false;
      for (int n = 0; n < value; ++n) {
        BYTE b = data[i + (four ? size_t(n / 2) : size_t(n))];
        put(four ? BYTE((n % 2 == 0) ? b >> 4 : b & 0x0F) : b);
      }
      i += std::min(padded, size - i);
    }
    if (y > l.height) return true;
  }
  return true;
}

}  // namespace

size_t DibRowBytes(LONG width, WORD bitCount) {
  return ((size_t(width) * bitCount + 31) / 32) * 4;
}

bool ReadDibLayout(const void* info, size_t available, DibLayout* layout) {
  if (info == nullptr || available < sizeof(DWORD)) return false;
  const auto* p = static_cast<const BYTE*>(info);
  DWORD headerSize = Read<DWORD>(p);
  DibLayout l;
  if (headerSize == sizeof(BITMAPCOREHEADER)) {
    if (available < sizeof(BITMAPCOREHEADER)) return false;
    BITMAPCOREHEADER h = Read<BITMAPCOREHEADER>(p);
    l.core = true;
    l.width = h.bcWidth;
    l.height = h.bcHeight;
    l.bitCount = h.bcBitCount;
    l.headerBytes = sizeof(BITMAPCOREHEADER);
    l.paletteBytes = sizeof(RGBTRIPLE);
    if (h.bcPlanes != 1) return false;
    if (l.bitCount <= 8) l.colorCount = size_t(1) << l.bitCount;
  } else if (headerSize >= sizeof(BITMAPINFOHEADER) && headerSize <= 124) {
    if (available < headerSize) return false;
    BITMAPINFOHEADER h = Read<BITMAPINFOHEADER>(p);
    l.width = h.biWidth;
    l.bottomUp = h.biHeight > 0;
    if (h.biHeight == std::numeric_limits<LONG>::min()) return false;
    l.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    l.bitCount = h.biBitCount;
    l.compression = h.biCompression;
    l.headerBytes = headerSize;
    l.paletteBytes = sizeof(RGBQUAD);
    if (h.biPlanes != 1) return false;
    if (l.compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER)) {
      l.headerBytes += 3 * sizeof(DWORD);  // the three masks follow the header
    }
    if (l.bitCount <= 8) {
      size_t full = size_t(1) << l.bitCount;
      l.colorCount = h.biClrUsed == 0 ? full : h.biClrUsed;
      if (l.colorCount > full) return false;
    } else {
      // A palette may follow a true-colour header as an optimisation hint.
      if (h.biClrUsed > 256) return false;
      l.colorCount = h.biClrUsed;
    }
    if (l.compression == BI_RLE8 || l.compression == BI_RLE4) {
      if ((l.compression == BI_RLE8 && l.bitCount != 8) ||
          (l.compression == BI_RLE4 && l.bitCount != 4) || !l.bottomUp) {
        return false;
      }
      l.imageBytes = h.biSizeImage;
    } else if (l.compression == BI_BITFIELDS) {
      if (l.bitCount != 16 && l.bitCount != 32) return false;
    } else if (l.compression != BI_RGB) {
      return false;
    }
  } else {
    return false;
  }
  switch (l.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  if (l.width <= 0 || l.height <= 0 || l.width > kMaxSide || l.height > kMaxSide) return false;
  if (l.compression != BI_RLE8 && l.compression != BI_RLE4) {
    l.imageBytes = DibRowBytes(l.width, l.bitCount) * size_t(l.height);
  }
  if (available != SIZE_MAX && l.headerBytes + l.colorCount * l.paletteBytes > available) {
    return false;
  }
  *layout = l;
  return true;
}

QImage DecodeDib(const void* info, size_t infoAvailable, const void* bits, size_t bitsAvailable,
                 UINT usage) {
  DibLayout l;
  if (!ReadDibLayout(info, infoAvailable, &l) || bits == nullptr) return QImage();
  bool rle = l.compression == BI_RLE8 || l.compression == BI_RLE4;
  if (!rle && bitsAvailable < l.imageBytes) return QImage();
  const auto* header = static_cast<const BYTE*>(info);
  const BYTE* palette = header + l.headerBytes;
  std::vector<QRgb> colors(l.colorCount);
  for (size_t i = 0; i < l.colorCount; ++i) {
    const BYTE* c = palette + i * l.paletteBytes;
    if (usage == DIB_PAL_COLORS) {
      WORD index = Read<WORD>(palette + i * sizeof(WORD));
      BYTE grey = BYTE(std::min<int>(index, 255));
      colors[i] = qRgb(grey, grey, grey);
    } else {
      colors[i] = qRgb(c[2], c[1], c[0]);
    }
  }
  DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (l.bitCount == 32) {
    masks[0] = 0x00FF0000;
    masks[1] = 0x0000FF00;
    masks[2] = 0x000000FF;
  }
  if (l.compression == BI_BITFIELDS) {
    const BYTE* m = header + sizeof(BITMAPINFOHEADER);
    for (int i = 0; i < 3; ++i) masks[i] = Read<DWORD>(m + i * 4);
  }
  auto color = [&](size_t index) { return index < colors.size() ? colors[index] : qRgb(0, 0, 0); };

  QImage image(l.width, l.height, QImage::Format_RGB32);
  const auto* data = static_cast<const BYTE*>(bits);
  std::vector<BYTE> indexes;
  if (rle) {
    size_t size = l.imageBytes != 0 ? std::min(l.imageBytes, bitsAvailable) : bitsAvailable;
    if (size == SIZE_MAX) return QImage();  // a compressed block needs a known size
    if (!DecodeRle(data, size, l, indexes)) return QImage();
  }
  size_t rowBytes = DibRowBytes(l.width, l.bitCount);
  for (LONG row = 0; row < l.height; ++row) {
    LONG stored = l.bottomUp ? l.height - 1 - row : row;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
    if (rle) {
      for (LONG x = 0; x < l.width; ++x) out[x] = color(indexes[size_t(stored) * size_t(l.width) + size_t(x)]);
      continue;
    }
    const BYTE* in = data + size_t(stored) * rowBytes;
    for (LONG x = 0; x < l.width; ++x) {
      switch (l.bitCount) {
        case 1: out[x] = color((in[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: out[x] = color((in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F); break;
        case 8: out[x] = color(in[x]); break;
        case 16: {
          DWORD v = Read<WORD>(in + x * 2);
          out[x] = qRgb(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
          break;
        }
        case 24: out[x] = qRgb(in[x * 3 + 2], in[x * 3 + 1], in[x * 3]); break;
        case 32: {
          DWORD v = Read<DWORD>(in + x * 4);
          out[x] = qRgb(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
          break;
        }
      }
    }
  }
  return image;
}

/*
 * Builds device-independent bitmaps as plain byte vectors, in the order header, colour table,
 * pixels. InfoDib and CoreDib differ in header and colour entry size, and TrueColorDib fills in
 * pixels and hands them to InfoDib. The finished bytes can then go into a global block with
 * BlockOf or behind a file header with BitmapFile.
 */
#include "util/tests/test_dib.h"

#include <cstring>

#include "platform/base/global_memory.h"

namespace {

// Copies the value's memory as it is, so T must be a plain structure whose layout matches the
// stored form.
template <class T>
void Append(std::vector<BYTE>& bytes, const T& value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof value);
}

}  // namespace

std::vector<BYTE> InfoDib(LONG width, LONG height, WORD bits, DWORD colorsUsed,
                          const std::vector<TestColor>& colors, const std::vector<BYTE>& pixels) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  header.biCompression = BI_RGB;
  header.biClrUsed = colorsUsed;
  std::vector<BYTE> bytes;
  Append(bytes, header);
  for (const TestColor& c : colors) Append(bytes, RGBQUAD{c.blue, c.green, c.red, 0});
  if (pixels.empty()) {
    // A negative height marks a top-down bitmap, so its magnitude gives the number of rows: -2
    // means two.
    bytes.resize(bytes.size() + DibRowBytes(width, bits) * size_t(height < 0 ? -height : height));
  } else {
    // Given pixels are added as they are; the caller must supply whole rows, padding included.
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  }
  return bytes;
}

std::vector<BYTE> CoreDib(WORD width, WORD height, WORD bits, const std::vector<TestColor>& colors,
                          const std::vector<BYTE>& pixels) {
  BITMAPCOREHEADER header{sizeof(BITMAPCOREHEADER), width, height, 1, bits};
  std::vector<BYTE> bytes;
  Append(bytes, header);
  // Colours take three bytes here, without the fourth, reserved byte that InfoDib writes.
  for (const TestColor& c : colors) Append(bytes, RGBTRIPLE{c.blue, c.green, c.red});
  if (pixels.empty()) {
    bytes.resize(bytes.size() + DibRowBytes(width, bits) * height);
  } else {
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  }
  return bytes;
}

// The height must be positive, as it is used directly as the row count.
std::vector<BYTE> TrueColorDib(LONG width, LONG height, COLORREF (*colorAt)(int x, int y)) {
  size_t row = DibRowBytes(width, 24);
  // Starting from zeros also fills the padding at the end of each row, which the loop does not
  // write.
  std::vector<BYTE> pixels(row * size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up.
    BYTE* line = pixels.data() + row * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      COLORREF c = colorAt(x, y);
      // Pixels are stored blue, green, red, the reverse of TestColor's order.
      line[3 * x] = GetBValue(c);
      line[3 * x + 1] = GetGValue(c);
      line[3 * x + 2] = GetRValue(c);
    }
  }
  return InfoDib(width, height, 24, 0, {}, pixels);
}

// The caller owns the returned block and has to free it or pass it on.
HGLOBAL BlockOf(const std::vector<BYTE>& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  void* p = GlobalLock(block);
  std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

std::string BitmapFile(const std::vector<BYTE>& dib) {
  BITMAPFILEHEADER header{};
  // The letters BM, stored low byte first.
  header.bfType = 0x4D42;
  header.bfSize = DWORD(sizeof header + dib.size());
  header.bfOffBits = DWORD(sizeof header);  // not read by the loader
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(dib.data()), dib.size());
  return bytes;
}

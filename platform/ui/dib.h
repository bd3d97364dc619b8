// Device-independent bitmaps: the headers, and decoding their pixels into images.
#pragma once

#include <cstddef>

#include "platform/ui/ui_types.h"

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_RLE8 = 1;
inline constexpr DWORD BI_RLE4 = 2;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;

#pragma pack(push, 1)
struct BITMAPFILEHEADER {
  WORD bfType;  // "BM"
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPCOREHEADER {
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // > 0: rows stored bottom-up
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct RGBTRIPLE {
  BYTE rgbtBlue;
  BYTE rgbtGreen;
  BYTE rgbtRed;
};
static_assert(sizeof(RGBTRIPLE) == 3);

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct BITMAPCOREINFO {
  BITMAPCOREHEADER bmciHeader;
  RGBTRIPLE bmciColors[1];
};

// The bytes of one stored row of a DIB.
size_t DibRowBytes(LONG width, WORD bitCount);

// The layout of a DIB described by a header (core or info), checked for sizes and counts.
struct DibLayout {
  LONG width = 0;
  LONG height = 0;  // always positive
  bool bottomUp = true;
  WORD bitCount = 0;
  DWORD compression = BI_RGB;
  size_t headerBytes = 0;   // header with masks
  size_t colorCount = 0;    // palette entries
  size_t paletteBytes = 0;  // entry size 3 (core) or 4
  size_t imageBytes = 0;    // the pixel bytes needed
  bool core = false;
};

// Reads the header at `info` (`available` bytes: SIZE_MAX when the caller cannot tell); false
// for a header that is damaged, too large or not understood.
bool ReadDibLayout(const void* info, size_t available, DibLayout* layout);

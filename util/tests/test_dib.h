// Packed DIBs and bitmap files built byte by byte for the tests of the DIB helpers.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dib.h"

struct TestColor {
  BYTE red, green, blue;
};

// An information-header DIB: `colors` becomes the colour table (and, when `colorsUsed` is not
// 0, biClrUsed), followed by `pixels`, or by zeroed rows when `pixels` is empty.
std::vector<BYTE> InfoDib(LONG width, LONG height, WORD bits, DWORD colorsUsed,
                          const std::vector<TestColor>& colors,
                          const std::vector<BYTE>& pixels = {});
// A core-header DIB with RGBTRIPLE colours.
std::vector<BYTE> CoreDib(WORD width, WORD height, WORD bits, const std::vector<TestColor>& colors,
                          const std::vector<BYTE>& pixels = {});
// A 24-bit DIB whose pixel at (x, y), top row 0, has the colour colorAt(x, y).
std::vector<BYTE> TrueColorDib(LONG width, LONG height, COLORREF (*colorAt)(int x, int y));
// A movable block holding the bytes.
HGLOBAL BlockOf(const std::vector<BYTE>& bytes);
// The bytes of a bitmap file holding the packed DIB.
std::string BitmapFile(const std::vector<BYTE>& dib);

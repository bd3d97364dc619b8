// A bitmap resource is drawn at the context's top-left corner in its own colours; a bitmap with
// a colour table gives its palette, a 24-bit one none; a missing resource draws nothing.
#include "main/bitmap_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/dib.h"

namespace {

constexpr UINT kTrueColour = 9801;
constexpr UINT kTwoColours = 9802;
constexpr UINT kMissing = 9803;

// A packed DIB of 2 x 2 pixels, bottom row first: 24 bits a pixel, or 8 with a table.
std::vector<BYTE> Dib(int bits, const std::vector<RGBQUAD>& table, const std::vector<BYTE>& rows) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 2;
  header.biPlanes = 1;
  header.biBitCount = WORD(bits);
  header.biClrUsed = DWORD(table.size());
  std::vector<BYTE> dib(sizeof header + table.size() * sizeof(RGBQUAD));
  std::memcpy(dib.data(), &header, sizeof header);
  if (!table.empty()) std::memcpy(dib.data() + sizeof header, table.data(), table.size() * sizeof(RGBQUAD));
  dib.insert(dib.end(), rows.begin(), rows.end());
  return dib;
}

class BitmapPainterTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Rows padded to four bytes. Top row red and green, bottom row blue and white.
    static const std::vector<BYTE> trueColour = Dib(24, {}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,  //
                                                             0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
    static const std::vector<BYTE> twoColours = Dib(8, {{0, 0, 0xFF, 0}, {0xFF, 0, 0, 0}}, {1, 0, 0, 0, 0, 1, 0, 0});
    AddModuleResource(0, {RT_BITMAP, MAKEINTRESOURCEA(int(kTrueColour)), trueColour.data(), DWORD(trueColour.size())});
    AddModuleResource(0, {RT_BITMAP, MAKEINTRESOURCEA(int(kTwoColours)), twoColours.data(), DWORD(twoColours.size())});
  }
  void SetUp() override {
    // A colour bitmap: one made for a fresh memory context would be monochrome.
    HDC screen = ::GetDC(0);
    ASSERT_TRUE(dc_.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap_.Attach(::CreateCompatibleBitmap(screen, 4, 4)));
    ::ReleaseDC(0, screen);
    dc_.SelectObject(&bitmap_);
    dc_.FillSolidRect(0, 0, 4, 4, RGB(0x80, 0x80, 0x80));
  }

  CDC dc_;
  CBitmap bitmap_;
};

TEST_F(BitmapPainterTest, ATrueColourBitmapIsDrawnWithoutAPalette) {
  CPalette palette;
  EXPECT_TRUE(CBitmapPainter::DrawResourceBitmap(&dc_, kTrueColour, &palette, 0));
  EXPECT_EQ(palette.m_hObject, HGDIOBJ(0));
  EXPECT_EQ(dc_.GetPixel(0, 0), RGB(0xFF, 0, 0));
  EXPECT_EQ(dc_.GetPixel(1, 0), RGB(0, 0xFF, 0));
  EXPECT_EQ(dc_.GetPixel(0, 1), RGB(0, 0, 0xFF));
  EXPECT_EQ(dc_.GetPixel(1, 1), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(dc_.GetPixel(2, 0), RGB(0x80, 0x80, 0x80)) << "drawn at its own size";
}

TEST_F(BitmapPainterTest, ABitmapWithAColourTableGivesItsPalette) {
  CPalette palette;
  EXPECT_TRUE(CBitmapPainter::DrawResourceBitmap(&dc_, kTwoColours, &palette, 0));
  ASSERT_EQ(palette.GetEntryCount(), 2);
  PALETTEENTRY entries[2];
  palette.GetPaletteEntries(0, 2, entries);
  EXPECT_EQ(entries[0].peRed, 0xFF);
  EXPECT_EQ(entries[1].peBlue, 0xFF);
  EXPECT_EQ(dc_.GetPixel(0, 0), RGB(0xFF, 0, 0));
  EXPECT_EQ(dc_.GetPixel(1, 0), RGB(0, 0, 0xFF));
  EXPECT_EQ(dc_.GetPixel(0, 1), RGB(0, 0, 0xFF));
}

TEST_F(BitmapPainterTest, AMissingBitmapDrawsNothing) {
  CPalette palette;
  EXPECT_FALSE(CBitmapPainter::DrawResourceBitmap(&dc_, kMissing, &palette, 0));
  EXPECT_EQ(dc_.GetPixel(0, 0), RGB(0x80, 0x80, 0x80));
  SIZE size{};
  EXPECT_FALSE(CBitmapPainter::ResourceBitmapSize(kMissing, 0, &size));
  EXPECT_TRUE(CBitmapPainter::ResourceBitmapSize(kTwoColours, 0, &size));
  EXPECT_EQ(size.cx, 2);
  EXPECT_EQ(size.cy, 2);
}

}  // namespace

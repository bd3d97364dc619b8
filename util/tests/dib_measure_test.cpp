#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "platform/base/global_memory.h"
#include "platform/ui/gdi_objects.h"
#include "util/dib/dib_helpers.h"
#include "platform/ui/gdi_palette.h"
#include "util/tests/test_dib.h"

namespace {

std::vector<TestColor> Grey(size_t n) {
  std::vector<TestColor> colors(n);
  for (size_t i = 0; i < n; ++i) colors[i] = {BYTE(i), BYTE(i), BYTE(i)};
  return colors;
}

TEST(DibMeasureTest, ColourTablesAndPixelsFollowTheHeader) {
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
    DWORD colors;
    size_t table;
  };
  const Case cases[] = {
      {"24-bit info", InfoDib(3, 2, 24, 0, {}), 0, 0},
      {"8-bit info, 20 used", InfoDib(3, 2, 8, 20, Grey(20)), 20, 80},
      {"8-bit info", InfoDib(3, 2, 8, 0, Grey(256)), 256, 1024},
      {"4-bit info", InfoDib(3, 2, 4, 0, Grey(16)), 16, 64},
      {"1-bit info", InfoDib(3, 2, 1, 0, Grey(2)), 2, 8},
      {"24-bit info, 2 used", InfoDib(3, 2, 24, 2, Grey(2)), 2, 8},
      {"8-bit core", CoreDib(3, 2, 8, Grey(256)), 256, 768},
      {"4-bit core", CoreDib(3, 2, 4, Grey(16)), 16, 48},
      {"24-bit core", CoreDib(3, 2, 24, {}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BYTE* dib = c.dib.data();
    DWORD header;
    std::memcpy(&header, dib, sizeof header);
    EXPECT_EQ(GetDIBColorCount(dib), c.colors);
    EXPECT_EQ(GetDIBColorTableSize(dib), c.table);
    EXPECT_EQ(GetDIBPixels(dib), dib + header + c.table);
    EXPECT_EQ(GetDIBWidth(dib), 3);
    EXPECT_EQ(GetDIBHeight(dib), 2);
    EXPECT_TRUE(DibFitsBlock(dib, c.dib.size()));
  }
}

// A damaged header or a block too short for what its header describes.
TEST(DibMeasureTest, DamagedDibsDoNotFitTheirBlock) {
  auto with = [](std::vector<BYTE> dib, size_t offset, DWORD value, size_t bytes) {
    std::memcpy(dib.data() + offset, &value, bytes);
    return dib;
  };
  constexpr size_t kColorsUsed = offsetof(BITMAPINFOHEADER, biClrUsed);
  std::vector<BYTE> eight = InfoDib(4, 4, 8, 20, Grey(20));
  std::vector<BYTE> core = CoreDib(4, 4, 4, Grey(16));
  std::vector<BYTE> cut = eight;
  cut.pop_back();
  std::vector<BYTE> header_only(eight.begin(), eight.begin() + 30);
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
  };
  const Case cases[] = {
      {"pixel rows cut short", cut},
      {"header cut short", header_only},
      {"colours used past the block", with(eight, kColorsUsed, 0x40000000, 4)},
      {"more colours than the bits hold", with(eight, kColorsUsed, 257, 4)},
      {"huge width", with(eight, offsetof(BITMAPINFOHEADER, biWidth), 0x7FFFFFFF, 4)},
      {"huge height", with(eight, offsetof(BITMAPINFOHEADER, biHeight), 0x7FFFFFFF, 4)},
      {"zero width", with(eight, offsetof(BITMAPINFOHEADER, biWidth), 0, 4)},
      {"top-down rows", with(eight, offsetof(BITMAPINFOHEADER, biHeight), DWORD(-4), 4)},
      {"7 bits per pixel", with(eight, offsetof(BITMAPINFOHEADER, biBitCount), 7, 2)},
      {"unknown compression", with(eight, offsetof(BITMAPINFOHEADER, biCompression), 9, 4)},
      {"header size 0", with(eight, 0, 0, 4)},
      {"header size 124", with(eight, 0, 124, 4)},
      {"header size past the block", with(eight, 0, 0xFFFFFFF0u, 4)},
      {"core with 2 planes", with(core, offsetof(BITMAPCOREHEADER, bcPlanes), 2, 2)},
      {"core height past the block", with(core, offsetof(BITMAPCOREHEADER, bcHeight), 0x7FFF, 2)},
      {"three bytes", std::vector<BYTE>{40, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied into a block of its exact size, so that a read past it is caught.
    std::vector<BYTE> exact(c.dib);
    EXPECT_FALSE(DibFitsBlock(exact.data(), exact.size()));
    HGLOBAL block = BlockOf(c.dib);
    CPalette palette;
    EXPECT_FALSE(CreateDIBPalette(block, &palette));
    EXPECT_EQ(palette.GetSafeHandle(), 0u);
    GlobalFree(block);
  }
  EXPECT_FALSE(DibFitsBlock(nullptr, 100));
}

std::vector<PALETTEENTRY> EntriesOf(const CPalette& palette) {
  UINT count = GetPaletteEntries(palette.GetSafeHandle(), 0, 0, nullptr);
  std::vector<PALETTEENTRY> entries(count);
  GetPaletteEntries(palette.GetSafeHandle(), 0, count, entries.data());
  return entries;
}

std::tuple<int, int, int, int> Fields(const PALETTEENTRY& entry) {
  return {entry.peRed, entry.peGreen, entry.peBlue, entry.peFlags};
}

TEST(DibPaletteTest, TakesTheColoursOfTheColourTable) {
  std::vector<TestColor> colors = {{255, 0, 0}, {0, 128, 0}, {1, 2, 3}};
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
    size_t count;
  };
  std::vector<TestColor> sixteen = colors;
  sixteen.resize(16, TestColor{9, 9, 9});
  const Case cases[] = {
      {"info header", InfoDib(2, 2, 8, 3, colors), 3},
      {"core header", CoreDib(2, 2, 4, sixteen), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HGLOBAL block = BlockOf(c.dib);
    CPalette palette;
    ASSERT_TRUE(CreateDIBPalette(block, &palette));
    EXPECT_EQ(GetObjectType(palette.GetSafeHandle()), OBJ_PAL);
    std::vector<PALETTEENTRY> entries = EntriesOf(palette);
    ASSERT_EQ(entries.size(), c.count);
    EXPECT_EQ(Fields(entries[0]), std::make_tuple(255, 0, 0, 0));
    EXPECT_EQ(Fields(entries[1]), std::make_tuple(0, 128, 0, 0));
    EXPECT_EQ(Fields(entries[2]), std::make_tuple(1, 2, 3, 0));
    GlobalFree(block);
  }
}

TEST(DibPaletteTest, ATrueColourDibHasNoPalette) {
  HGLOBAL block = BlockOf(InfoDib(2, 2, 24, 0, {}));
  CPalette palette;
  EXPECT_FALSE(CreateDIBPalette(block, &palette));
  EXPECT_EQ(palette.GetSafeHandle(), 0u);
  EXPECT_FALSE(CreateDIBPalette(0, &palette));
  GlobalFree(block);
}

}  // namespace

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"
#include "util/dib/dib_helpers.h"
#include "util/tests/test_dib.h"

namespace {

COLORREF Pattern(int x, int y) { return RGB(x * 30, y * 50, 7); }

class LoadDibTest : public testing::Test {
 protected:
  void TearDown() override { ResetFileFaults(); }

  // Writes the bytes as a file and loads it.
  HGLOBAL Load(const std::string& bytes) {
    std::string path = scratch.Path("picture.bmp");
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    HANDLE file = CreateFileA(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    HGLOBAL block = LoadDIBFromFile(file);
    CloseHandle(file);
    return block;
  }

  ScratchFolder scratch;
};

TEST_F(LoadDibTest, ReadsTheFileBackEqual) {
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
  };
  std::vector<TestColor> colors(16, TestColor{1, 2, 3});
  const Case cases[] = {
      {"24-bit", TrueColorDib(5, 3, Pattern)},
      {"8-bit, 20 colours", InfoDib(3, 3, 8, 20, std::vector<TestColor>(20, {4, 5, 6}))},
      {"4-bit core", CoreDib(7, 2, 4, colors)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = BitmapFile(c.dib);
    HGLOBAL block = Load(file);
    ASSERT_NE(block, 0u);
    ASSERT_EQ(GlobalSize(block), file.size());
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(p, c.dib.data(), c.dib.size()), 0);
    // The block has the file's length; the bytes past the DIB stay zero.
    for (size_t i = c.dib.size(); i < file.size(); ++i) EXPECT_EQ(p[i], 0) << i;
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
    GlobalFree(block);
  }
}

// A DIB of the pattern in the forms other programs write: a header of `headerSize` bytes
// (40, or 108 and 124 for the version 4 and 5 headers), `bits` per pixel with the channel
// `masks` (BI_BITFIELDS) or none (BI_RGB), rows top-down when `topDown`.
std::vector<BYTE> WrittenDib(DWORD headerSize, WORD bits, const std::vector<DWORD>& masks, bool topDown,
                             LONG width, LONG height, COLORREF (*colorAt)(int, int)) {
  BITMAPINFOHEADER header{};
  header.biSize = headerSize;
  header.biWidth = width;
  header.biHeight = topDown ? -height : height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  header.biCompression = masks.empty() ? BI_RGB : BI_BITFIELDS;
  std::vector<BYTE> dib(sizeof header);
  std::memcpy(dib.data(), &header, sizeof header);
  for (DWORD mask : masks) {
    const auto* p = reinterpret_cast<const BYTE*>(&mask);
    dib.insert(dib.end(), p, p + 4);
  }
  if (headerSize > dib.size()) dib.resize(headerSize, 0);
  const size_t row = DibRowBytes(width, bits);
  const size_t pixelsAt = dib.size();
  dib.resize(pixelsAt + row * size_t(height), 0);
  auto scaled = [](BYTE v, DWORD mask) {
    const int shift = std::countr_zero(mask), width = std::popcount(mask);
    return (DWORD(v) * ((DWORD(1) << width) - 1) / 255) << shift;
  };
  for (int y = 0; y < height; ++y) {
    BYTE* line = dib.data() + pixelsAt + row * size_t(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colorAt(x, y);
      if (masks.empty()) {
        line[3 * x] = GetBValue(c);
        line[3 * x + 1] = GetGValue(c);
        line[3 * x + 2] = GetRValue(c);
        continue;
      }
      const DWORD pixel = scaled(GetRValue(c), masks[0]) | scaled(GetGValue(c), masks[1]) | scaled(GetBValue(c), masks[2]);
      std::memcpy(line + size_t(x) * bits / 8, &pixel, bits / 8);
    }
  }
  return dib;
}

// Colours that 5- and 6-bit channels hold exactly.
COLORREF Corners(int x, int y) { return RGB(x % 2 ? 255 : 0, y % 2 ? 255 : 0, (x + y) % 3 ? 255 : 0); }

TEST_F(LoadDibTest, TodaysBitmapFormsComeAsPlainBottomUpDibs) {
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
    COLORREF (*colorAt)(int, int);
  };
  const Case cases[] = {
      {"version 5 header, 32-bit fields", WrittenDib(124, 32, {0xFF0000, 0xFF00, 0xFF}, false, 5, 3, Pattern), Pattern},
      {"version 4 header, 24-bit", WrittenDib(108, 24, {}, false, 5, 3, Pattern), Pattern},
      {"rows top-down", WrittenDib(40, 24, {}, true, 5, 3, Pattern), Pattern},
      {"version 5 header, top-down 32-bit fields", WrittenDib(124, 32, {0xFF, 0xFF00, 0xFF0000}, true, 4, 2, Pattern),
       Pattern},
      {"16-bit 5-6-5 fields", WrittenDib(40, 16, {0xF800, 0x07E0, 0x001F}, false, 3, 4, Corners), Corners},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BITMAPINFOHEADER given = [&] {
      BITMAPINFOHEADER h;
      std::memcpy(&h, c.dib.data(), sizeof h);
      return h;
    }();
    const LONG width = given.biWidth, height = std::abs(given.biHeight);
    HGLOBAL block = Load(BitmapFile(c.dib));
    ASSERT_NE(block, 0u);
    const std::vector<BYTE> expected = TrueColorDib(width, height, c.colorAt);
    ASSERT_EQ(GlobalSize(block), expected.size());
    const auto* p = static_cast<const BYTE*>(GlobalLock(block));
    BITMAPINFOHEADER h;
    std::memcpy(&h, p, sizeof h);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, width);
    EXPECT_EQ(h.biHeight, height) << "stored bottom-up";
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biCompression, BI_RGB);
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_TRUE(DibFitsBlock(p, GlobalSize(block)));
    EXPECT_EQ(std::memcmp(p + 40, expected.data() + 40, expected.size() - 40), 0) << "the pixels";
    GlobalUnlock(block);
    GlobalFree(block);
  }
}

TEST_F(LoadDibTest, APaletteBitmapWithAVersion5HeaderKeepsItsColours) {
  std::vector<BYTE> dib = InfoDib(4, 2, 8, 3, {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, {0, 1, 2, 1, 2, 1, 0, 0});
  std::vector<BYTE> v5(dib.begin(), dib.begin() + 40);
  const DWORD size5 = 124;
  std::memcpy(v5.data(), &size5, 4);
  v5.resize(124, 0);
  v5.insert(v5.end(), dib.begin() + 40, dib.end());
  HGLOBAL block = Load(BitmapFile(v5));
  ASSERT_NE(block, 0u);
  ASSERT_EQ(GlobalSize(block), dib.size());
  const auto* p = static_cast<const BYTE*>(GlobalLock(block));
  BITMAPINFOHEADER h;
  std::memcpy(&h, p, sizeof h);
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biBitCount, 8);
  EXPECT_EQ(h.biClrUsed, 3u);
  EXPECT_EQ(std::memcmp(p + 40, dib.data() + 40, dib.size() - 40), 0) << "the colours and the pixels";
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST_F(LoadDibTest, BadFilesGiveNoBlock) {
  std::string good = BitmapFile(TrueColorDib(4, 4, Pattern));
  std::string damaged = good;
  DWORD colors = 0x10000000;
  std::memcpy(&damaged[14 + offsetof(BITMAPINFOHEADER, biClrUsed)], &colors, sizeof colors);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter than the file header", good.substr(0, 13)},
      {"file header only", good.substr(0, 14)},
      {"not BM", "BA" + good.substr(2)},
      {"truncated pixel rows", good.substr(0, good.size() - 1)},
      {"truncated header", good.substr(0, 14 + 20)},
      {"damaged header", damaged},
      {"version 5 header with its pixel rows cut short",
       BitmapFile(WrittenDib(124, 32, {0xFF0000, 0xFF00, 0xFF}, false, 5, 3, Pattern)).substr(0, 14 + 124 + 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), 0u);
  }
}

TEST_F(LoadDibTest, AShortReadGivesNoBlock) {
  std::string good = BitmapFile(TrueColorDib(4, 4, Pattern));
  // The second read, of the DIB, stops 10 bytes short.
  ShortenNthRead("picture.bmp", 2, DWORD(good.size() - 14 - 10));
  EXPECT_EQ(Load(good), 0u);
}

}  // namespace

#include <gtest/gtest.h>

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

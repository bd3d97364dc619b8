// Pictures through vrnutl: each format loaded, converted, drawn and compressed; damaged pictures and camera files refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/ole_dispatch_driver.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_snapshot.h"
#include "platform/ui/window_styles.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/picture/memo_picture_block.h"
#include "util/picture/pictures.h"
#include "util/tests/canvas.h"
#include "util/tests/picture_samples.h"
#include "util/tests/test_dib.h"
#include "util/tests/test_windows.h"

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr char kDataFailed[] = "画像ﾃﾞｰﾀの変換に失敗しました。";
constexpr char kFileFailed[] = "画像ﾌｧｲﾙの読み込みに失敗しました。";

BITMAPINFOHEADER HeaderOf(HGLOBAL block) {
  BITMAPINFOHEADER header{};
  std::memcpy(&header, GlobalLock(block), sizeof header);
  GlobalUnlock(block);
  return header;
}

bool Reddish(COLORREF c) { return GetRValue(c) > 150 && GetBValue(c) < 100; }
bool Bluish(COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }

class PictureTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxOleInit();
    AfxEnableControlContainer();
  }
  void TearDown() override {
    for (HGLOBAL block : blocks_) GlobalFree(block);
  }
  HGLOBAL Keep(HGLOBAL block) {
    if (block != 0) blocks_.push_back(block);
    return block;
  }
  HGLOBAL FromMemory(const std::string& bytes, int maxWidth = 0, int maxHeight = 0) {
    DWORD length = DWORD(bytes.size());
    return Keep(U_mem2Bmp(reinterpret_cast<const BYTE*>(bytes.data()), &length, maxWidth, maxHeight));
  }
  HGLOBAL FromFile(const std::string& name, const std::string& bytes) {
    std::string native = folder_.Path(name);
    EXPECT_TRUE(WriteWholeFile(native, bytes));
    char path[260];
    std::snprintf(path, sizeof path, "%s", SystemPath(native).c_str());
    return Keep(U_File2Bmp(path, 0));
  }

  ScratchFolder folder_;
  ScriptedResponder responder_;

 private:
  std::vector<HGLOBAL> blocks_;
};

// A 1 x 1 GIF of one red pixel (Qt writes no GIF files).
const std::string kRedGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 35);

TEST_F(PictureTest, EachFormatLoadsConvertsDrawsAndCompresses) {
  struct Case {
    const char* format;
    std::string bytes;
    LONG width, height;
    bool halves;  // red left half, blue right half; else all red
  } cases[] = {
      {"bmp", SamplePicture("bmp", 64, 48), 64, 48, true},
      {"png", SamplePicture("png", 64, 48), 64, 48, true},
      {"jpg", SamplePicture("jpg", 64, 48), 64, 48, true},
      {"gif", kRedGif, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    ASSERT_FALSE(c.bytes.empty());
    HGLOBAL picture = FromFile(std::string("sample.") + c.format, c.bytes);
    ASSERT_NE(picture, HGLOBAL(0));
    EXPECT_EQ(HeaderOf(picture).biWidth, c.width);
    EXPECT_EQ(HeaderOf(picture).biHeight, c.height);
    for (int bits : {8, 16, 24}) {
      SCOPED_TRACE(bits);
      HGLOBAL converted = Keep(U_BitmapConvert(bits, picture));
      ASSERT_NE(converted, HGLOBAL(0));
      EXPECT_EQ(HeaderOf(converted).biBitCount, bits);
      Canvas canvas(128, 96, kBackground);
      U_RenderDIB(canvas.dc(), converted, 0, 0, 128, 96, 1);
      EXPECT_TRUE(Reddish(GetPixel(canvas.dc(), 40, 48)));
      if (c.halves) EXPECT_TRUE(Bluish(GetPixel(canvas.dc(), 100, 48)));
    }
    DWORD length = 0;
    HGLOBAL jpeg = Keep(U_DIB2JPG(picture, &length, 0, 0));
    ASSERT_NE(jpeg, HGLOBAL(0));
    EXPECT_GT(length, 100u);
    EXPECT_LT(length, 2000u);
    std::string back(static_cast<const char*>(GlobalLock(jpeg)), length);
    GlobalUnlock(jpeg);
    HGLOBAL reread = FromMemory(back);
    ASSERT_NE(reread, HGLOBAL(0));
    EXPECT_EQ(HeaderOf(reread).biWidth, c.width);
    EXPECT_EQ(HeaderOf(reread).biHeight, c.height);
  }
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(PictureTest, AskingLetsTheUserPickThePictureFile) {
  std::string native = folder_.Path("picked.png");
  ASSERT_TRUE(WriteWholeFile(native, SamplePicture("png", 40, 20)));
  FileDialogRequest asked;
  bool pick = true;
  FileDialogChooser previous = SetFileDialogChooser([&](const FileDialogRequest& request, FileDialogChoice* choice) {
    asked = request;
    choice->path = native;
    return pick;
  });
  char path[260] = "";
  HGLOBAL picture = Keep(U_File2Bmp(path, 1));
  ASSERT_NE(picture, HGLOBAL(0));
  EXPECT_EQ(HeaderOf(picture).biWidth, 40);
  EXPECT_EQ(std::string(path), SystemPath(native));
  EXPECT_FALSE(asked.save);
  EXPECT_TRUE(asked.flags & OFN_FILEMUSTEXIST);
  ASSERT_EQ(asked.filters.size(), 25u);
  EXPECT_EQ(asked.filters[0].name, "画像ﾌｧｲﾙ(全て)");
  EXPECT_EQ(asked.filters[0].patterns.size(), 24u);
  EXPECT_EQ(asked.filters[3].name, "Fenzo FX-10 ﾌｧｲﾙ(*.cam)");
  EXPECT_EQ(asked.filters[24].patterns, std::vector<std::string>{"*.wpg"});

  pick = false;
  char untouched[260] = "";
  EXPECT_EQ(U_File2Bmp(untouched, 1), HGLOBAL(0));
  EXPECT_EQ(std::string(untouched), "");
  SetFileDialogChooser(previous);
  EXPECT_TRUE(responder_.asked().empty());
}

std::string WithSize(std::string jpeg, int width, int height) {
  size_t sof = jpeg.find("\xFF\xC0", 2, 2);
  if (sof == std::string::npos) return {};
  jpeg[sof + 5] = char(height >> 8);
  jpeg[sof + 6] = char(height & 0xFF);
  jpeg[sof + 7] = char(width >> 8);
  jpeg[sof + 8] = char(width & 0xFF);
  return jpeg;
}

TEST_F(PictureTest, DamagedPicturesAreRefusedWithAMessage) {
  std::string png = SamplePicture("png", 64, 48);
  std::string jpg = SamplePicture("jpg", 64, 48);
  std::string bmp = BitmapFile(InfoDib(64, 48, 24, 0, {}));
  std::string lyingBmp = bmp;
  lyingBmp.resize(bmp.size() / 2);
  std::string hugeBmp = BitmapFile(InfoDib(4, 4, 24, 0, {}));
  LONG huge = 1000000;
  std::memcpy(&hugeBmp[14 + 4], &huge, 4);
  std::memcpy(&hugeBmp[14 + 8], &huge, 4);
  std::string zeroBmp = bmp;
  LONG zero = 0;
  std::memcpy(&zeroBmp[14 + 4], &zero, 4);
  std::string colours = BitmapFile(InfoDib(4, 4, 8, 0, {}));
  DWORD manyColours = 0x40000000;
  std::memcpy(&colours[14 + 32], &manyColours, 4);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated png", png.substr(0, png.size() / 2)},
      {"png header only", png.substr(0, 30)},
      {"jpeg markers only", jpg.substr(0, 20)},
      {"jpeg of 65535 x 65535", WithSize(jpg, 65535, 65535)},
      {"jpeg of zero width", WithSize(jpg, 0, 48)},
      {"bitmap rows cut off", lyingBmp},
      {"bitmap of a million squared", hugeBmp},
      {"bitmap of zero width", zeroBmp},
      {"bitmap with a lying colour count", colours},
      {"file header alone", bmp.substr(0, 14)},
      {"not a picture", std::string(200, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t asked = responder_.asked().size();
    EXPECT_EQ(FromMemory(c.bytes), HGLOBAL(0));
    ASSERT_EQ(responder_.asked().size(), asked + 1);
    EXPECT_EQ(responder_.asked().back().text, kDataFailed);
  }
}

TEST_F(PictureTest, DamagedPackedBitmapsAreRefused) {
  std::vector<BYTE> good = InfoDib(8, 8, 24, 0, {});
  std::vector<BYTE> cut(good.begin(), good.begin() + 60);
  std::vector<BYTE> tall = good;
  LONG height = 100000;
  std::memcpy(&tall[8], &height, 4);
  std::vector<BYTE> header(good.begin(), good.begin() + 20);
  for (const auto& dib : {cut, tall, header}) {
    HGLOBAL block = Keep(BlockOf(dib));
    EXPECT_EQ(U_BitmapConvert(8, block), HGLOBAL(0));
    EXPECT_EQ(U_BitmapConvert(24, block), HGLOBAL(0));
    DWORD length = 0;
    EXPECT_EQ(U_DIB2JPG(block, &length, 0, 0), HGLOBAL(0));
    Canvas canvas(16, 16, kBackground);
    U_RenderDIB(canvas.dc(), block, 0, 0, 16, 16, 1);
    EXPECT_EQ(GetPixel(canvas.dc(), 8, 8), kBackground);
  }
}

std::vector<BYTE> SixteenBitDib(DWORD compression, const std::vector<DWORD>& masks, WORD pixel) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 1;
  header.biHeight = 1;
  header.biPlanes = 1;
  header.biBitCount = 16;
  header.biCompression = compression;
  std::vector<BYTE> dib(sizeof header);
  std::memcpy(dib.data(), &header, sizeof header);
  for (DWORD m : masks) dib.insert(dib.end(), reinterpret_cast<BYTE*>(&m), reinterpret_cast<BYTE*>(&m) + 4);
  dib.push_back(BYTE(pixel & 0xFF));
  dib.push_back(BYTE(pixel >> 8));
  dib.push_back(0);
  dib.push_back(0);
  return dib;
}

TEST_F(PictureTest, SixteenBitRowsWidenByTheHeadersMasks) {
  struct Case {
    const char* name;
    DWORD compression;
    std::vector<DWORD> masks;
    WORD pixel;
    BYTE red, green, blue;
  } cases[] = {
      {"plain rows are 5-5-5: top red", BI_RGB, {}, 0x7C00, 255, 0, 0},
      {"plain rows are 5-5-5: all green", BI_RGB, {}, 0x03E0, 0, 255, 0},
      {"plain rows: bit 15 is unused", BI_RGB, {}, 0x8000, 0, 0, 0},
      {"5-6-5 masks: top red", BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0xF800, 255, 0, 0},
      {"5-6-5 masks: all green", BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0x07E0, 0, 255, 0},
      {"5-6-5 masks: one green step", BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0x0020, 0, 4, 0},
      {"5-5-5 masks: blue", BI_BITFIELDS, {0x7C00, 0x03E0, 0x001F}, 0x001F, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HGLOBAL source = Keep(BlockOf(SixteenBitDib(c.compression, c.masks, c.pixel)));
    HGLOBAL wide = Keep(U_BitmapConvert(24, source));
    ASSERT_NE(wide, HGLOBAL(0));
    const BYTE* dib = static_cast<const BYTE*>(GlobalLock(wide));
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, BI_RGB);
    const BYTE* pixel = dib + sizeof header;
    EXPECT_EQ(pixel[2], c.red);
    EXPECT_EQ(pixel[1], c.green);
    EXPECT_EQ(pixel[0], c.blue);
    GlobalUnlock(wide);
  }
}

TEST_F(PictureTest, DepthsOutsideTheListGiveNothing) {
  HGLOBAL picture = Keep(BlockOf(InfoDib(4, 4, 24, 0, {})));
  for (int bits : {0, 2, 3, 15, 64}) EXPECT_EQ(U_BitmapConvert(bits, picture), HGLOBAL(0)) << bits;
  EXPECT_EQ(U_BitmapConvert(24, 0), HGLOBAL(0));
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(PictureTest, PicturesAreFittedKeepingTheirProportions) {
  struct Case {
    int width, height, maxWidth, maxHeight, fittedWidth, fittedHeight;
  } cases[] = {
      {640, 480, 100, 100, 100, 75},
      {480, 640, 100, 100, 75, 100},
      {100, 50, 400, 400, 400, 200},
      {640, 480, 0, 100, 640, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " into " << c.maxWidth << "x" << c.maxHeight);
    HGLOBAL picture = FromMemory(SamplePicture("png", c.width, c.height), c.maxWidth, c.maxHeight);
    ASSERT_NE(picture, HGLOBAL(0));
    EXPECT_EQ(HeaderOf(picture).biWidth, c.fittedWidth);
    EXPECT_EQ(HeaderOf(picture).biHeight, c.fittedHeight);
  }
}

TEST_F(PictureTest, RenderingCentresThePictureAtTheLargestScaleThatFits) {
  HGLOBAL picture = FromMemory(SamplePicture("png", 200, 100));
  ASSERT_NE(picture, HGLOBAL(0));
  Canvas canvas(100, 100, kBackground);
  U_RenderDIB(canvas.dc(), picture, 0, 0, 100, 100, 1);
  EXPECT_EQ(GetPixel(canvas.dc(), 50, 24), kBackground);
  EXPECT_TRUE(Reddish(GetPixel(canvas.dc(), 10, 25)));
  EXPECT_TRUE(Bluish(GetPixel(canvas.dc(), 90, 74)));
  EXPECT_EQ(GetPixel(canvas.dc(), 50, 75), kBackground);
  // An empty rectangle or no picture draws nothing.
  Canvas untouched(10, 10, kBackground);
  U_RenderDIB(untouched.dc(), picture, 5, 5, 5, 9, 1);
  U_RenderDIB(untouched.dc(), 0, 0, 0, 10, 10, 1);
  EXPECT_EQ(GetPixel(untouched.dc(), 5, 6), kBackground);
}

TEST_F(PictureTest, ADrawnPictureShowsInAWindow) {
  TestWindows windows;
  HWND window = windows.TopLevel();
  SetWindowPos(window, 0, 0, 0, 320, 240, SWP_NOZORDER | SWP_NOMOVE);
  ShowWindow(window, SW_SHOW);
  HGLOBAL picture = FromMemory(SamplePicture("jpg", 300, 200));
  ASSERT_NE(picture, HGLOBAL(0));
  RECT client;
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  U_RenderDIB(dc, picture, 10, 10, client.right - 10, client.bottom - 10, 1);
  ReleaseDC(window, dc);
  WindowImage image = SnapshotWindow(window, "picture_rendered");
  ASSERT_FALSE(image.empty());
  EXPECT_TRUE(Reddish(image.At(client.right / 4, client.bottom / 2)));
  EXPECT_TRUE(Bluish(image.At(client.right * 3 / 4, client.bottom / 2)));
}

// A camera file: the signature, the entry table, then the blocks.
std::string CameraFile(const std::vector<std::pair<WORD, std::string>>& blocks, size_t entries = SIZE_MAX) {
  std::string file("\x07\x20MM", 4);
  size_t count = entries == SIZE_MAX ? blocks.size() : entries;
  file += char(count >> 8);
  file += char(count & 0xFF);
  for (const auto& [type, data] : blocks) {
    std::string entry(16, '\0');
    entry[0] = char(type >> 8);
    entry[1] = char(type & 0xFF);
    for (int i = 0; i < 4; ++i) entry[2 + i] = char(data.size() >> (24 - 8 * i));
    file += entry;
  }
  for (const auto& block : blocks) file += block.second;
  return file;
}

// Scan data in which every block is flat: a DC difference of 0, then the end of the block.
std::string FlatScan(size_t blocks, const std::string& blockBits) {
  std::string bits;
  for (size_t i = 0; i < blocks; ++i) bits += blockBits;
  while (bits.size() % 8 != 0) bits += '1';
  std::string out;
  for (size_t i = 0; i < bits.size(); i += 8) out += char(std::stoi(bits.substr(i, 8), nullptr, 2));
  return out;
}

std::string Word(size_t v) { return std::string{char(v >> 8), char(v & 0xFF)}; }

// A camera picture: 480 x 240, luminance sampled 3 x 2 as its frame header says.
std::string CameraPicture(int lie = 0) {
  std::string luminance = FlatScan(60 * 30, "001010");
  std::string chrominance = FlatScan(20 * 15, "0000");
  std::string block = Word(3) + Word(luminance.size() + size_t(lie)) + Word(chrominance.size()) + Word(chrominance.size());
  block += std::string(64, '\x01') + std::string(64, '\x01');
  return block + luminance + chrominance + chrominance;
}

TEST_F(PictureTest, ACameraPictureLoadsAtItsShownSize) {
  HGLOBAL picture = FromFile("photo.cam", CameraFile({{1, "skipped"}, {3, CameraPicture()}}));
  ASSERT_NE(picture, HGLOBAL(0));
  EXPECT_EQ(HeaderOf(picture).biWidth, 320);
  EXPECT_EQ(HeaderOf(picture).biHeight, 240);
  EXPECT_EQ(ReadWholeFile(folder_.Path("photo.JPG")), "");
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(PictureTest, ACameraFilesPlainBlockLoadsAsItIs) {
  HGLOBAL picture = FromFile("photo.CAM", CameraFile({{4, SamplePicture("png", 30, 20)}}));
  ASSERT_NE(picture, HGLOBAL(0));
  EXPECT_EQ(HeaderOf(picture).biWidth, 30);
  EXPECT_EQ(HeaderOf(picture).biHeight, 20);
}

TEST_F(PictureTest, DamagedCameraFilesAreRefusedWithAMessage) {
  std::string good = CameraFile({{3, CameraPicture()}});
  std::string badSignature = good;
  badSignature[2] = 'I';
  std::string block = CameraPicture();
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"other signature", badSignature},
      {"signature alone", good.substr(0, 4)},
      {"more entries than the file holds", CameraFile({{3, CameraPicture()}}, 5000)},
      {"block longer than the file", good.substr(0, good.size() - 10)},
      {"scan lengths beyond the block", CameraFile({{3, CameraPicture(70)}})},
      {"value count beyond the block", CameraFile({{3, std::string("\xFF\xFF", 2) + block.substr(2, 10)}})},
      {"tables cut off", CameraFile({{3, block.substr(0, 100)}})},
      {"no picture block", CameraFile({{1, "x"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t asked = responder_.asked().size();
    EXPECT_EQ(FromFile("damaged.cam", c.bytes), HGLOBAL(0));
    ASSERT_EQ(responder_.asked().size(), asked + 1);
    EXPECT_EQ(responder_.asked().back().text, kFileFailed);
    EXPECT_EQ(ReadWholeFile(folder_.Path("damaged.JPG")), "");
  }
}

// A memo's picture block holding the packed DIB, in a movable block.
HGLOBAL MemoBlock(const std::vector<BYTE>& dib, LONG width, LONG height, WORD format = kMemoPicturePackedDib) {
  MemoPictureBlock head{};
  head.kind = 1;
  head.width = width;
  head.height = height;
  head.format = format;
  std::vector<BYTE> bytes(sizeof head);
  std::memcpy(bytes.data(), &head, sizeof head);
  bytes.insert(bytes.end(), dib.begin(), dib.end());
  return BlockOf(bytes);
}

COLORREF Split(int x, int) { return x < 20 ? RGB(200, 30, 30) : RGB(30, 30, 200); }

TEST_F(PictureTest, AMemoPictureBecomesABitmapOfTheAskedDepth) {
  struct Case {
    int maxWidth, maxHeight, bits, fit;
    LONG width, height, bitCount;
  } cases[] = {
      {100, 100, 24, 0, 40, 30, 24},
      {20, 100, 8, 0, 20, 30, 8},
      {80, 80, 24, 1, 80, 60, 24},
      {100, 100, 4, 0, 40, 30, 4},
  };
  HGLOBAL memo = Keep(MemoBlock(TrueColorDib(40, 30, Split), 40, 30));
  const BYTE* block = static_cast<const BYTE*>(GlobalLock(memo));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxWidth << "x" << c.maxHeight << " bits " << c.bits << " fit " << c.fit);
    HGLOBAL picture = Keep(U_Memo2Bitmap(c.maxWidth, c.maxHeight, c.bits, block, c.fit, 0));
    ASSERT_NE(picture, HGLOBAL(0));
    BITMAPINFOHEADER header = HeaderOf(picture);
    EXPECT_EQ(header.biWidth, c.width);
    EXPECT_EQ(header.biHeight, c.height);
    EXPECT_EQ(header.biBitCount, c.bitCount);
  }
  EXPECT_NE(Keep(U_Memo2Bitmap(100, 100, 24, block, 0, 1)), HGLOBAL(0));
  GlobalUnlock(memo);
}

TEST_F(PictureTest, MemoBlocksThatDoNotQualifyGiveNothingSilently) {
  std::vector<BYTE> dib = TrueColorDib(40, 30, Split);
  std::vector<BYTE> cut(dib.begin(), dib.begin() + 200);
  HGLOBAL good = Keep(MemoBlock(dib, 40, 30));
  HGLOBAL otherFormat = Keep(MemoBlock(dib, 40, 30, 2));
  HGLOBAL cutRows = Keep(MemoBlock(cut, 40, 30));
  HGLOBAL zeroSize = Keep(MemoBlock(dib, 0, 30));
  const BYTE* goodBytes = static_cast<const BYTE*>(GlobalLock(good));
  EXPECT_EQ(U_Memo2Bitmap(0, 100, 24, goodBytes, 0, 0), HGLOBAL(0));
  EXPECT_EQ(U_Memo2Bitmap(100, 100, 2, goodBytes, 0, 0), HGLOBAL(0));
  std::vector<BYTE> outside(goodBytes, goodBytes + GlobalSize(good));
  EXPECT_EQ(U_Memo2Bitmap(100, 100, 24, outside.data(), 0, 0), HGLOBAL(0));
  GlobalUnlock(good);
  for (HGLOBAL memo : {otherFormat, cutRows, zeroSize}) {
    EXPECT_EQ(U_Memo2Bitmap(100, 100, 24, static_cast<const BYTE*>(GlobalLock(memo)), 0, 0), HGLOBAL(0));
    GlobalUnlock(memo);
  }
  EXPECT_TRUE(responder_.asked().empty());
}

}  // namespace

// Painting a packed DIB into a device context: copied or stretched, a part of it, through its
// palette, from a core header, nothing from a damaged block, and in a window as it is shown.
#include <gtest/gtest.h>

#include "platform/base/global_memory.h"
#include "platform/ui/gdi.h"
#include "platform/ui/gdi_palette.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_snapshot.h"
#include "platform/ui/window_styles.h"
#include "util/dib/dib_helpers.h"
#include "util/tests/canvas.h"
#include "util/tests/test_dib.h"

namespace {

// Every pixel its own colour: red from x, green from y.
COLORREF Pattern(int x, int y) { return RGB(40 * x + 10, 40 * y + 20, 200); }

constexpr COLORREF kBackground = RGB(1, 2, 3);

class PaintDibTest : public testing::Test {
 protected:
  void TearDown() override {
    for (HGLOBAL block : blocks_) GlobalFree(block);
  }
  HGLOBAL Block(const std::vector<BYTE>& dib) {
    blocks_.push_back(BlockOf(dib));
    return blocks_.back();
  }

 private:
  std::vector<HGLOBAL> blocks_;
};

TEST_F(PaintDibTest, SameSizeCopiesThePixelsTopRowFirst) {
  Canvas canvas(10, 10, kBackground);
  HGLOBAL dib = Block(TrueColorDib(4, 3, Pattern));
  RECT destination{2, 1, 6, 4};

  EXPECT_NE(PaintDIB(canvas.dc(), &destination, dib, nullptr, nullptr), 0);

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(canvas.dc(), 2 + x, 1 + y), Pattern(x, y));
  }
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), kBackground);
  EXPECT_EQ(GetPixel(canvas.dc(), 6, 1), kBackground);
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 4), kBackground);
}

TEST_F(PaintDibTest, SameSizePartCopiesThatPartOfTheSource) {
  Canvas canvas(10, 10, kBackground);
  HGLOBAL dib = Block(TrueColorDib(4, 3, Pattern));
  RECT destination{0, 0, 2, 2};
  RECT source{1, 1, 3, 3};

  EXPECT_NE(PaintDIB(canvas.dc(), &destination, dib, &source, nullptr), 0);

  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(GetPixel(canvas.dc(), x, y), Pattern(1 + x, 1 + y));
  }
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 0), kBackground);
}

TEST_F(PaintDibTest, OtherSizesStretch) {
  Canvas canvas(10, 10, kBackground);
  HGLOBAL dib = Block(TrueColorDib(2, 2, Pattern));
  RECT destination{0, 0, 4, 4};

  EXPECT_NE(PaintDIB(canvas.dc(), &destination, dib, nullptr, nullptr), 0);

  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(canvas.dc(), x, y), Pattern(x / 2, y / 2));
  }
  EXPECT_EQ(GetPixel(canvas.dc(), 4, 4), kBackground);
}

TEST_F(PaintDibTest, APaletteDibDrawsThroughItsPaletteAndRestoresTheContextsPalette) {
  Canvas canvas(4, 4, kBackground);
  // 2 by 2, 8 bits: indexes 0 1 (top row), 2 0 (bottom row), rows padded to 4 bytes.
  std::vector<BYTE> pixels = {2, 0, 0, 0, 0, 1, 0, 0};
  std::vector<BYTE> bytes = InfoDib(2, 2, 8, 3, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, pixels);
  HGLOBAL dib = Block(bytes);
  CPalette palette;
  ASSERT_TRUE(CreateDIBPalette(dib, &palette));
  RECT destination{0, 0, 2, 2};
  HPALETTE before = SelectPalette(canvas.dc(), palette.GetSafeHandle(), FALSE);
  SelectPalette(canvas.dc(), before, FALSE);

  EXPECT_NE(PaintDIB(canvas.dc(), &destination, dib, nullptr, &palette), 0);

  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(SelectPalette(canvas.dc(), before, FALSE), before);
}

TEST_F(PaintDibTest, ACoreHeaderDibDrawsWhole) {
  Canvas canvas(4, 4, kBackground);
  // 2 by 1, 4 bits: indexes 1 and 0 in one byte, the row padded to 4 bytes.
  HGLOBAL dib = Block(CoreDib(2, 1, 4, std::vector<TestColor>(16, TestColor{0, 0, 0}), {}));
  BYTE* p = static_cast<BYTE*>(GlobalLock(dib));
  p[12 + 3] = 255;  // colour 1 is blue (entries are blue, green, red)
  p[12 + 48] = 0x10;
  GlobalUnlock(dib);
  RECT destination{0, 0, 2, 1};

  EXPECT_NE(PaintDIB(canvas.dc(), &destination, dib, nullptr, nullptr), 0);

  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 0), kBackground);
}

TEST_F(PaintDibTest, ANullOrDamagedBlockDrawsNothing) {
  Canvas canvas(4, 4, kBackground);
  std::vector<BYTE> bytes = TrueColorDib(4, 4, Pattern);
  bytes.resize(bytes.size() - 1);
  HGLOBAL damaged = Block(bytes);
  RECT destination{0, 0, 4, 4};

  EXPECT_FALSE(PaintDIB(canvas.dc(), &destination, 0, nullptr, nullptr));
  EXPECT_FALSE(PaintDIB(canvas.dc(), &destination, damaged, nullptr, nullptr));

  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), kBackground);
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 3), kBackground);
}

HGLOBAL window_picture = 0;

LRESULT PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT destination{10, 10, 18, 16};
  PaintDIB(dc, &destination, window_picture, nullptr, nullptr);
  EndPaint(window, &paint);
  return 0;
}

TEST_F(PaintDibTest, AWindowPaintsItsPictureAsAPersonSeesIt) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PictureWindowProc;
  windowClass.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "UtilPictureWindow";
  RegisterClassA(&windowClass);
  window_picture = Block(TrueColorDib(4, 3, Pattern));
  HWND window = CreateWindowExA(0, "UtilPictureWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30,
                                0, 0, 0, nullptr);

  WindowImage image = SnapshotWindow(window, "paint_dib_stretched");
  DestroyWindow(window);

  ASSERT_FALSE(image.empty());
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(image.At(10 + x, 10 + y), Pattern(x / 2, y / 2));
  }
  EXPECT_EQ(image.At(9, 10), RGB(255, 255, 255));
  EXPECT_EQ(image.At(18, 15), RGB(255, 255, 255));
}

}  // namespace

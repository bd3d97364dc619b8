/*
 * Draws with the GDI functions into small memory bitmaps and checks the result by single pixels or
 * by counting a colour. Canvas supplies a white bitmap in its own device context, and Dib24 packs
 * rows of colours into the bytes and header that the DIB functions take. Tables of cases run one
 * check over several raster operations, sizes or damaged headers. Brushes, pens and bitmaps that
 * were selected are taken out of their context before they are deleted, except where a test tries
 * deleting a selected pen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ui/dib_decoder.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A colour memory bitmap selected into a memory device context, filled white.
class Canvas {
 public:
  Canvas(int width, int height) {
    HDC screen = GetDC(0);
    dc_ = CreateCompatibleDC(screen);
    // Made compatible with the screen and not with dc_: a new memory context holds a monochrome
    // bitmap, so asking it would give a bitmap without colours.
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(0, screen);
    old_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, width, height};
    FillRect(dc_, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  }
  // The first bitmap goes back in before bitmap_ is deleted, so that no context still holds it,
  // and the context goes last.
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  // Right and bottom are exclusive. GetPixel gives CLR_INVALID outside the clipping, which equals
  // no real colour, so clipped pixels are not counted.
  int Count(const RECT& r, COLORREF color) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += GetPixel(dc_, x, y) == color ? 1 : 0;
    }
    return n;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(Gdi, RectangleOutlinesWithThePenInsideItsRightAndBottomEdges) {
  Canvas c(10, 10);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ oldBrush = SelectObject(c.dc(), red);
  // The shape covers pixels 1 to 5 both ways, 25 in all: 9 inside in red and 25 - 9 = 16 for the
  // outline.
  Rectangle(c.dc(), 1, 1, 6, 6);
  EXPECT_EQ(GetPixel(c.dc(), 1, 1), kBlack);
  EXPECT_EQ(GetPixel(c.dc(), 5, 5), kBlack);
  EXPECT_EQ(GetPixel(c.dc(), 5, 1), kBlack);
  EXPECT_EQ(GetPixel(c.dc(), 6, 6), kWhite);
  EXPECT_EQ(c.Count(RECT{2, 2, 5, 5}, kRed), 9);
  EXPECT_EQ(c.Count(RECT{0, 0, 10, 10}, kBlack), 16);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  Rectangle(c.dc(), 7, 7, 10, 10);  // with no pen the fill stops one short
  EXPECT_EQ(c.Count(RECT{7, 7, 10, 10}, kRed), 4);
  SelectObject(c.dc(), oldBrush);
  DeleteObject(red);
}

TEST(Gdi, LineToLeavesOutTheEndPointAndMovesTheCurrentPosition) {
  Canvas c(10, 10);
  MoveToEx(c.dc(), 1, 2, nullptr);
  LineTo(c.dc(), 6, 2);
  // From x = 1 up to but not including 6 makes 5 pixels.
  EXPECT_EQ(c.Count(RECT{0, 2, 10, 3}, kBlack), 5);
  EXPECT_EQ(GetPixel(c.dc(), 6, 2), kWhite);
  POINT at;
  MoveToEx(c.dc(), 0, 0, &at);
  EXPECT_EQ(at.x, 6);
  EXPECT_EQ(at.y, 2);
}

TEST(Gdi, NotXorPenDrawnTwiceRestoresThePicture) {
  Canvas c(20, 20);
  RECT half{0, 0, 10, 20};
  HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(c.dc(), &half, blue);
  DeleteObject(blue);
  // The mode writes not (pen xor picture). Doing so twice cancels both the xor and the not, which
  // is how a drag line is erased again.
  EXPECT_EQ(SetROP2(c.dc(), R2_NOTXORPEN), R2_COPYPEN);
  auto drag = [&] {
    MoveToEx(c.dc(), 0, 10, nullptr);
    LineTo(c.dc(), 20, 10);
  };
  drag();
  EXPECT_EQ(GetPixel(c.dc(), 15, 10), kBlack);  // not (black xor white)
  EXPECT_EQ(GetPixel(c.dc(), 5, 10), RGB(255, 255, 0));  // not (black xor blue)
  drag();
  EXPECT_EQ(GetPixel(c.dc(), 15, 10), kWhite);
  EXPECT_EQ(GetPixel(c.dc(), 5, 10), kBlue);
}

TEST(Gdi, FillFrameInvertAndFocusRectangles) {
  Canvas c(20, 20);
  RECT r{2, 2, 12, 12};
  FrameRect(c.dc(), &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
  // A frame one pixel wide on 10 by 10 leaves 8 by 8 inside: 100 - 64 = 36.
  EXPECT_EQ(c.Count(RECT{0, 0, 20, 20}, kBlack), 36);
  InvertRect(c.dc(), &r);
  // The white inside of 8 by 8 turns black and the black frame white; the second inversion puts
  // both back.
  EXPECT_EQ(c.Count(RECT{3, 3, 11, 11}, kBlack), 64);
  EXPECT_EQ(GetPixel(c.dc(), 2, 2), kWhite);
  InvertRect(c.dc(), &r);
  RECT focus{0, 14, 20, 20};
  DrawFocusRect(c.dc(), &focus);
  int dotted = c.Count(RECT{0, 14, 20, 20}, kBlack);
  // The outline of 20 by 6 has 48 pixels, about half of them dotted. The bounds leave open where
  // the dots begin, but a solid line of 48 fails.
  EXPECT_GT(dotted, 10);
  EXPECT_LT(dotted, 40);
  // The rectangle is drawn by xor, so the same call again removes it.
  DrawFocusRect(c.dc(), &focus);
  EXPECT_EQ(c.Count(RECT{0, 14, 20, 20}, kBlack), 0);
  RECT sys{0, 0, 1, 1};
  // The 1 is added so that colour number 0 does not look like a null brush.
  FillRect(c.dc(), &sys, HBRUSH(COLOR_BTNFACE + 1));  // a system colour passed as a brush
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), GetSysColor(COLOR_BTNFACE));
}

TEST(Gdi, PatBltCombinesTheBrushWithTheDestination) {
  Canvas c(10, 10);
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(c.dc(), red);
  PatBlt(c.dc(), 0, 0, 5, 5, PATCOPY);
  EXPECT_EQ(c.Count(RECT{0, 0, 5, 5}, kRed), 25);
  PatBlt(c.dc(), 0, 0, 10, 10, PATINVERT);
  EXPECT_EQ(GetPixel(c.dc(), 1, 1), kBlack);  // red xor red
  EXPECT_EQ(GetPixel(c.dc(), 7, 7), RGB(0, 255, 255));  // red xor white
  PatBlt(c.dc(), 0, 0, 10, 10, BLACKNESS);
  EXPECT_EQ(c.Count(RECT{0, 0, 10, 10}, kBlack), 100);
  // Another brush takes its place first, so that red is no longer selected when it is deleted.
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

TEST(Gdi, BitBltRasterOperations) {
  struct Case {
    DWORD rop;
    COLORREF source, target, expected;
  };
  const Case cases[] = {
      {SRCCOPY, kRed, kBlue, kRed},
      {SRCAND, RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 255, 0)},
      {SRCPAINT, kRed, kBlue, RGB(255, 0, 255)},
      {SRCINVERT, kRed, RGB(255, 255, 0), RGB(0, 255, 0)},
      {NOTSRCCOPY, kRed, kBlue, RGB(0, 255, 255)},
      {DSTINVERT, kRed, kBlue, RGB(255, 255, 0)},
      {WHITENESS, kRed, kBlue, kWhite},
  };
  for (const Case& k : cases) {
    Canvas source(4, 4), target(4, 4);
    RECT all{0, 0, 4, 4};
    HBRUSH s = CreateSolidBrush(k.source), t = CreateSolidBrush(k.target);
    FillRect(source.dc(), &all, s);
    FillRect(target.dc(), &all, t);
    // Only the middle 2 by 2 of the 4 by 4 target is written, so the corners (0, 0) and (3, 3)
    // show that nothing spills over.
    ASSERT_TRUE(BitBlt(target.dc(), 1, 1, 2, 2, source.dc(), 0, 0, k.rop));
    EXPECT_EQ(GetPixel(target.dc(), 1, 1), k.expected) << std::hex << k.rop;
    EXPECT_EQ(GetPixel(target.dc(), 0, 0), k.target) << std::hex << k.rop;
    EXPECT_EQ(GetPixel(target.dc(), 3, 3), k.target) << std::hex << k.rop;
    DeleteObject(s);
    DeleteObject(t);
  }
}

TEST(Gdi, MonochromeBitmapsDrawInTheTargetsTextAndBackgroundColours) {
  HDC mono = CreateCompatibleDC(0);
  // Two bytes for four pixels, because the rows CreateBitmap reads are padded to 16 bits.
  const BYTE bits[] = {0xA0, 0x00};  // one row: white, black, white, black
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, bits);
  HGDIOBJ old = SelectObject(mono, mask);
  Canvas c(4, 1);
  SetTextColor(c.dc(), kRed);
  SetBkColor(c.dc(), kBlue);
  BitBlt(c.dc(), 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
  // Set bits take the background colour and clear bits the text colour: pixel 0 is set and becomes
  // blue, pixel 1 is clear and becomes red.
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kBlue);
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), kRed);
  // Colour to monochrome: the source's background colour becomes white.
  RECT first{0, 0, 1, 1};
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  FillRect(c.dc(), &first, green);
  SetBkColor(c.dc(), RGB(0, 255, 0));
  // Only pixels of exactly the background colour become white. Pixel 0 was just painted green;
  // pixel 1 is still red from the first copy and becomes black.
  BitBlt(mono, 0, 0, 4, 1, c.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(mono, 0, 0), kWhite);
  EXPECT_EQ(GetPixel(mono, 1, 0), kBlack);
  DeleteObject(green);
  SelectObject(mono, old);
  DeleteObject(mask);
  DeleteDC(mono);
}

TEST(Gdi, StretchBltScalesAndMirrors) {
  Canvas source(2, 1), target(8, 4);
  SetPixel(source.dc(), 0, 0, kRed);
  SetPixel(source.dc(), 1, 0, kBlue);
  StretchBlt(target.dc(), 0, 0, 4, 2, source.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(target.Count(RECT{0, 0, 2, 2}, kRed), 4);
  EXPECT_EQ(target.Count(RECT{2, 0, 4, 2}, kBlue), 4);
  // Width -4 from x = 8 covers pixels 4 to 7 from right to left, so the red left pixel of the
  // source lands at 6 and 7.
  StretchBlt(target.dc(), 8, 2, -4, 2, source.dc(), 0, 0, 2, 1, SRCCOPY);  // mirrored
  EXPECT_EQ(GetPixel(target.dc(), 7, 3), kRed);
  EXPECT_EQ(GetPixel(target.dc(), 4, 3), kBlue);
}

// A 24-bit DIB of `width` x `height` whose rows are given top first.
std::vector<BYTE> Dib24(int width, const std::vector<std::vector<COLORREF>>& rows, bool bottomUp,
                        BITMAPINFO* info) {
  int height = int(rows.size());
  *info = BITMAPINFO{};
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  // A negative height marks a DIB whose first stored row is the top one.
  info->bmiHeader.biHeight = bottomUp ? height : -height;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = 24;
  // Rows are padded to four bytes: two pixels take 6 bytes, and the row takes 8.
  size_t stride = DibRowBytes(width, 24);
  std::vector<BYTE> bits(stride * size_t(height));
  for (int r = 0; r < height; ++r) {
    // With two rows stored bottom-up, the top row r = 0 goes to place 1 and the row below it to
    // place 0.
    int stored = bottomUp ? height - 1 - r : r;
    for (int x = 0; x < width; ++x) {
      BYTE* p = &bits[size_t(stored) * stride + size_t(x) * 3];
      // The bytes of a pixel are stored blue, green, red.
      p[0] = GetBValue(rows[size_t(r)][size_t(x)]);
      p[1] = GetGValue(rows[size_t(r)][size_t(x)]);
      p[2] = GetRValue(rows[size_t(r)][size_t(x)]);
    }
  }
  return bits;
}

TEST(Gdi, StretchDIBitsDrawsBottomUpAndTopDownDibsTheRightWayUp) {
  for (bool bottomUp : {true, false}) {
    BITMAPINFO info;
    std::vector<BYTE> bits = Dib24(2, {{kRed, kBlue}, {kBlack, kWhite}}, bottomUp, &info);
    Canvas c(4, 4);
    // The answer is the number of source rows used, 2, not the 4 rows drawn.
    EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 4, 4, 0, 0, 2, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), kRed) << bottomUp;
    EXPECT_EQ(GetPixel(c.dc(), 3, 1), kBlue) << bottomUp;
    EXPECT_EQ(GetPixel(c.dc(), 1, 3), kBlack) << bottomUp;
  }
}

struct HugeStretch {
  const char* what;
  int x, y, width, height;  // the quarters of the picture meet at (32, 32) of the canvas
  COLORREF topLeft, bottomRight;
};

TEST(Gdi, AStretchFarPastTheSurfaceDrawsWhatShowsOfIt) {
  // Red, blue over black, white, stretched so that only the middle of the picture lies on a
  // 64 by 64 canvas.
  constexpr int n = 1 << 26;
  // The first case starts at 32 - n and is 2 * n wide, so its middle lies at 32 and each source
  // pixel covers n = 67108864 pixels. Thus (16, 16) falls in the top left quarter and (48, 48) in
  // the bottom right. The mirrored case swaps the two.
  const HugeStretch cases[] = {
      {"to the right and down", 32 - n, 32 - n, 2 * n, 2 * n, kRed, kWhite},
      {"mirrored both ways", 32 + n, 32 + n, -2 * n, -2 * n, kWhite, kRed},
  };
  BITMAPINFO info;
  std::vector<BYTE> bits = Dib24(2, {{kRed, kBlue}, {kBlack, kWhite}}, true, &info);
  Canvas source(2, 2);
  // The same four colours as the DIB above, so both stretch functions can be held to the same
  // expected pixels.
  SetPixel(source.dc(), 0, 0, kRed);
  SetPixel(source.dc(), 1, 0, kBlue);
  SetPixel(source.dc(), 0, 1, kBlack);
  SetPixel(source.dc(), 1, 1, kWhite);
  for (const HugeStretch& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas blitted(64, 64), dib(64, 64);
    EXPECT_TRUE(StretchBlt(blitted.dc(), c.x, c.y, c.width, c.height, source.dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(StretchDIBits(dib.dc(), c.x, c.y, c.width, c.height, 0, 0, 2, 2, bits.data(), &info, DIB_RGB_COLORS,
                            SRCCOPY), 2);
    for (const Canvas* canvas : {&blitted, &dib}) {
      EXPECT_EQ(GetPixel(canvas->dc(), 16, 16), c.topLeft);
      EXPECT_EQ(GetPixel(canvas->dc(), 48, 48), c.bottomRight);
    }
  }
  // A picture whose far corner lies past 32 bits ends where it is asked to end.
  Canvas black(2, 2), huge(64, 64);
  RECT blackAll{0, 0, 2, 2};
  FillRect(black.dc(), &blackAll, HBRUSH(GetStockObject(BLACK_BRUSH)));
  // Start 16 - 0x7FFFFFFF plus size 0x7FFFFFFF ends at 16, so exactly the first 16 columns and
  // rows turn black.
  EXPECT_TRUE(StretchBlt(huge.dc(), 16 - 0x7FFFFFFF, 16 - 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, black.dc(), 0, 0, 2, 2,
                         SRCCOPY));
  EXPECT_EQ(huge.Count(RECT{0, 0, 16, 16}, kBlack), 16 * 16);
  EXPECT_EQ(huge.Count(RECT{0, 0, 64, 64}, kWhite), 64 * 64 - 16 * 16);
  // Drawn past every edge, nothing shows and nothing is made.
  Canvas away(64, 64);
  // The picture would end at 2^31, one more than an int holds. Showing nothing is still a success.
  EXPECT_TRUE(StretchBlt(away.dc(), 1 << 30, 1 << 30, 1 << 30, 1 << 30, source.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(away.Count(RECT{0, 0, 64, 64}, kWhite), 64 * 64);
}

// Only x varies between the cases; the test stretches each shape over the full range of y itself.
struct FarShape {
  const char* what;
  int originX;  // the window origin: logical 0 lies this far left of the canvas
  int left, right;
};

TEST(Gdi, ShapesAsLargeAsThirtyTwoBitsFillTheCanvasWithoutOverflowing) {
  // Each shape covers the 16 by 16 canvas from far beyond its edges: device coordinates are
  // kept within GDI's 27 bits, so no sum or size overflows, and the canvas is filled.
  const FarShape cases[] = {
      {"the widest coordinates", 0, INT32_MIN, INT32_MAX},
      {"an origin that pushes the sum past 32 bits", INT32_MIN + 1, INT32_MIN + 8, INT32_MAX},
      {"an origin on the other side", INT32_MAX, -8, INT32_MAX},
  };
  for (const FarShape& c : cases) {
    SCOPED_TRACE(c.what);
    for (int shape = 0; shape < 3; ++shape) {
      Canvas canvas(16, 16);
      // Device x is logical x minus this origin. In the second case the right edge gives INT32_MAX
      // - (INT32_MIN + 1) = 2^32 - 2, which needs more than 32 bits.
      SetWindowOrgEx(canvas.dc(), c.originX, 0, nullptr);
      SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
      int top = INT32_MIN, bottom = INT32_MAX;
      POINT square[4] = {{c.left, top}, {c.right, top}, {c.right, bottom}, {c.left, bottom}};
      BOOL drawn = shape == 0   ? Rectangle(canvas.dc(), c.left, top, c.right, bottom)
                   : shape == 1 ? RoundRect(canvas.dc(), c.left, top, c.right, bottom, 40, 40)
                                : Polygon(canvas.dc(), square, 4);
      EXPECT_TRUE(drawn) << shape;
      // The canvas lies where the shape's logical x is the window origin's, inside it.
      if (int64_t(c.originX) > c.left && int64_t(c.originX) + 16 < c.right) {
        // The sums above are done in 64 bits because INT32_MAX + 16 does not fit in an int. Only
        // the first case gets here: in the second the shape begins 7 pixels inside the canvas, and
        // in the third the canvas begins at the shape's right edge, so for those the return value
        // is what is checked.
        EXPECT_EQ(canvas.Count(RECT{0, 0, 16, 16}, kBlack), 16 * 16) << shape;
      }
    }
  }
}

TEST(Gdi, PalettedDibsUseTheirColourTable) {
  // BITMAPINFO declares room for a single colour, so a header followed by two has its own struct
  // and is cast for the call.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = 3;
  info.header.biHeight = 1;
  info.header.biPlanes = 1;
  info.header.biBitCount = 1;
  info.colors[0] = RGBQUAD{0, 0, 255, 0};  // red
  info.colors[1] = RGBQUAD{255, 0, 0, 0};  // blue
  const BYTE bits[4] = {0x40, 0, 0, 0};     // 0, 1, 0
  Canvas c(3, 1);
  SetDIBitsToDevice(c.dc(), 0, 0, 3, 1, 0, 0, 0, 1, bits,
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kRed);
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), kBlue);
  EXPECT_EQ(GetPixel(c.dc(), 2, 0), kRed);
}

TEST(Gdi, DamagedDibHeadersAreRefused) {
  BITMAPINFO info;
  std::vector<BYTE> bits = Dib24(2, {{kRed, kBlue}}, true, &info);
  Canvas c(2, 2);
  struct Damage {
    const char* what;
    void (*apply)(BITMAPINFOHEADER&);
  };
  const Damage damages[] = {
      {"bit count", [](BITMAPINFOHEADER& h) { h.biBitCount = 7; }},
      {"header size", [](BITMAPINFOHEADER& h) { h.biSize = 20; }},
      {"width", [](BITMAPINFOHEADER& h) { h.biWidth = -2; }},
      {"huge", [](BITMAPINFOHEADER& h) { h.biWidth = 1 << 30; }},
      {"planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 3; }},
      {"compression", [](BITMAPINFOHEADER& h) { h.biCompression = 9; }},
      {"colours", [](BITMAPINFOHEADER& h) { h.biBitCount = 8; h.biClrUsed = 300; }},
  };
  for (const Damage& d : damages) {
    // A fresh copy of the good header for each case keeps the damages from adding up.
    BITMAPINFO damaged = info;
    d.apply(damaged.bmiHeader);
    EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 2, 1, 0, 0, 2, 1, bits.data(), &damaged, DIB_RGB_COLORS, SRCCOPY), 0)
        << d.what;
  }
  // A pixel block shorter than the header asks for is refused, not read past.
  std::vector<BYTE> shortBits(3);
  // One row of two pixels needs 8 bytes and only 3 are given. DecodeDib is called directly because
  // it takes the sizes of both blocks, which StretchDIBits does not.
  EXPECT_TRUE(DecodeDib(&info, sizeof info, shortBits.data(), shortBits.size(), DIB_RGB_COLORS).isNull());
}

TEST(Gdi, GetDIBitsReadsABitmapBack) {
  Canvas c(3, 2);
  SetPixel(c.dc(), 0, 0, kRed);
  SetPixel(c.dc(), 2, 1, kBlue);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biBitCount = 24;
  // Without a buffer the call only fills in the header. The second call needs that, since
  // biSizeImage sets the buffer's size: 3 pixels take 9 bytes, padded to 12, times 2 rows is 24.
  ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biWidth, 3);
  std::vector<BYTE> bits(info.bmiHeader.biSizeImage);
  ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  Canvas copy(3, 2);
  // Drawing the bits again with the header they came with checks row order and colours together.
  StretchDIBits(copy.dc(), 0, 0, 3, 2, 0, 0, 3, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(copy.dc(), x, y), GetPixel(c.dc(), x, y));
  }
}

TEST(Gdi, MappingModesConvertLogicalToDevicePixels) {
  Canvas c(100, 100);
  SetMapMode(c.dc(), MM_LOMETRIC);
  POINT p{254, -254};  // one inch right and down
  LPtoDP(c.dc(), &p, 1);
  // The units are tenths of a millimetre with y upwards: 254 is 25.4 mm, one inch, hence 96
  // pixels, and y = -254 comes out as 96 downwards.
  EXPECT_EQ(p.x, 96);
  EXPECT_EQ(p.y, 96);
  DPtoLP(c.dc(), &p, 1);
  EXPECT_EQ(p.x, 254);
  EXPECT_EQ(p.y, -254);
  SetMapMode(c.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(c.dc(), 10, 10, nullptr);
  SetViewportExtEx(c.dc(), 50, 20, nullptr);
  SetViewportOrgEx(c.dc(), 5, 5, nullptr);
  POINT q{2, 2};
  LPtoDP(c.dc(), &q, 1);
  // x is 2 * 50 / 10 + 5 = 15 and y is 2 * 20 / 10 + 5 = 9.
  EXPECT_EQ(q.x, 15);
  EXPECT_EQ(q.y, 9);
  SetMapMode(c.dc(), MM_ISOTROPIC);
  SetWindowExtEx(c.dc(), 10, 10, nullptr);
  SetViewportExtEx(c.dc(), 50, 20, nullptr);
  POINT r{10, 10};
  LPtoDP(c.dc(), &r, 1);
  // The viewport origin is still (5, 5), so it is subtracted before the scales are compared.
  EXPECT_EQ(r.x - 5, r.y - 5);  // the same scale both ways
  SetMapMode(c.dc(), MM_TEXT);
  SetViewportOrgEx(c.dc(), 10, 20, nullptr);
  RECT box{0, 0, 2, 2};
  FillRect(c.dc(), &box, HBRUSH(GetStockObject(BLACK_BRUSH)));
  // GetPixel takes logical coordinates as well, so the origin goes back to 0 before the box is
  // looked for at (10, 20).
  SetViewportOrgEx(c.dc(), 0, 0, nullptr);
  EXPECT_EQ(GetPixel(c.dc(), 10, 20), kBlack);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kWhite);
}

TEST(Gdi, ClippingLimitsDrawingAndSaveDcRestoresIt) {
  Canvas c(20, 20);
  int level = SaveDC(c.dc());
  SetTextColor(c.dc(), kRed);
  EXPECT_EQ(IntersectClipRect(c.dc(), 5, 5, 10, 10), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 10);
  RECT all{0, 0, 20, 20};
  FillRect(c.dc(), &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
  // The fill asked for all 400 pixels, but the clipping from 5 to 10 lets 5 * 5 = 25 through.
  EXPECT_EQ(c.Count(all, kBlack), 25);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);  // outside the clipping
  ExcludeClipRect(c.dc(), 5, 5, 6, 6);
  EXPECT_FALSE(PtVisible(c.dc(), 5, 5));
  EXPECT_TRUE(PtVisible(c.dc(), 6, 6));
  ASSERT_TRUE(RestoreDC(c.dc(), level));
  EXPECT_EQ(GetTextColor(c.dc()), kBlack);
  // With the old clipping back, this pixel can be read again and shows that the fill did not reach
  // it.
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kWhite);
  HRGN region = CreateRectRgn(0, 0, 2, 20);
  SelectClipRgn(c.dc(), region);
  DeleteObject(region);  // the context keeps its own copy
  FillRect(c.dc(), &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
  // The clipping is removed before counting, since pixels outside it would read as CLR_INVALID.
  // The strip is 2 * 20 = 40 pixels.
  SelectClipRgn(c.dc(), 0);
  EXPECT_EQ(c.Count(RECT{0, 0, 2, 20}, kBlack), 40);
  EXPECT_EQ(GetPixel(c.dc(), 15, 0), kWhite);
}

TEST(Gdi, RegionsCombine) {
  // CombineRgn writes into a region that already exists, so out is made empty beforehand.
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), SIMPLEREGION);
  RECT box;
  GetRgnBox(out, &box);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 10);
  // The union of two squares that overlap at a corner is no single rectangle: (12, 2) lies within
  // its bounds but in neither square.
  EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(out, 12, 12));
  EXPECT_FALSE(PtInRegion(out, 12, 2));
  EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
  for (HRGN r : {a, b, out}) DeleteObject(r);
}

TEST(Gdi, ObjectsSelectDescribeAndDelete) {
  Canvas c(2, 2);
  HPEN pen = CreatePen(PS_DASH, 3, kRed);
  HGDIOBJ previous = SelectObject(c.dc(), pen);
  // A new context starts with the stock black pen, and SelectObject hands that back.
  EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), pen);
  LOGPEN description;
  ASSERT_EQ(GetObjectA(pen, sizeof description, &description), int(sizeof description));
  EXPECT_EQ(description.lopnWidth.x, 3);
  EXPECT_EQ(description.lopnColor, kRed);
  EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
  EXPECT_EQ(GetObjectType(c.dc()), OBJ_MEMDC);
  BITMAP bm;
  ASSERT_EQ(GetObjectA(c.bitmap(), sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 2);
  EXPECT_TRUE(DeleteObject(pen));  // still selected: stays usable until deselected
  MoveToEx(c.dc(), 0, 0, nullptr);
  LineTo(c.dc(), 2, 0);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kRed);
  SelectObject(c.dc(), previous);
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_NE(GetObjectType(GetStockObject(BLACK_PEN)), 0u);  // stock objects stay
}

TEST(Gdi, DeviceCapsAndSystemValues) {
  HDC screen = GetDC(0);
  // The mapping test depends on this resolution, as there one inch must come out as 96 pixels.
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
  ReleaseDC(0, screen);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), kWhite);
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), kBlack);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), GetDeviceCaps(GetDC(0), HORZRES));
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_DBCSENABLED), 1);
}

TEST(Gdi, EllipsesAndPolygonsFillInsideTheirOutline) {
  Canvas c(20, 20);
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(c.dc(), red);
  Ellipse(c.dc(), 0, 0, 20, 20);
  EXPECT_EQ(GetPixel(c.dc(), 10, 10), kRed);
  // The ellipse touches the middle of each side, so the corners of its box stay white.
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kWhite);
  EXPECT_EQ(GetPixel(c.dc(), 19, 19), kWhite);
  RECT all{0, 0, 20, 20};
  FillRect(c.dc(), &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  POINT triangle[3] = {{0, 0}, {19, 0}, {0, 19}};
  Polygon(c.dc(), triangle, 3);
  // The slanted side runs along x + y = 19: (4, 4) adds up to 8 and is inside, (16, 16) to 32 and
  // is outside.
  EXPECT_EQ(GetPixel(c.dc(), 4, 4), kRed);
  EXPECT_EQ(GetPixel(c.dc(), 16, 16), kWhite);
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

TEST(Gdi, DrawFrameControlDrawsACheckedBox) {
  Canvas c(16, 16);
  RECT box{0, 0, 13, 13};
  DrawFrameControl(c.dc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK);
  // Only the inside of the box is counted, and the unchecked box gives the number to beat, so the
  // mark's exact shape does not matter.
  int empty = c.Count(RECT{3, 3, 10, 10}, GetSysColor(COLOR_BTNTEXT));
  DrawFrameControl(c.dc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  EXPECT_GT(c.Count(RECT{3, 3, 10, 10}, GetSysColor(COLOR_BTNTEXT)), empty);
}

}  // namespace

namespace {

TEST(GdiBitmapBits, ABitmapsRowsComeBackAsTheyWereGivenAndMakeTheSameBitmap) {
  // 3 x 2 pixels at 32 bits: blue, green, red bytes and a zero per pixel.
  const BYTE pixels[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0,   // red, green, blue
                         255, 255, 255, 0, 0, 0, 0, 0, 10, 20, 30, 0};  // white, black, grey-ish
  // Three pixels of four bytes make rows of 12. The cast is needed because bmBits is not a pointer
  // to const.
  BITMAP description{0, 3, 2, 12, 1, 32, const_cast<BYTE*>(pixels)};
  HBITMAP bitmap = CreateBitmapIndirect(&description);
  ASSERT_NE(bitmap, HBITMAP(0));
  BITMAP read{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof read, &read), int(sizeof read));
  EXPECT_EQ(read.bmWidthBytes, 12);
  // Filled with 0xEE so that a byte the call leaves out would show in the comparison; 12 * 2 gives
  // 24 bytes.
  std::vector<BYTE> bits(size_t(read.bmWidthBytes * read.bmHeight), 0xEE);
  EXPECT_EQ(GetBitmapBits(bitmap, LONG(bits.size()), bits.data()), LONG(sizeof pixels));
  EXPECT_EQ(bits, std::vector<BYTE>(pixels, pixels + sizeof pixels));
  // Fewer bytes than the rows: only those are copied.
  std::vector<BYTE> part(5, 0xEE);
  EXPECT_EQ(GetBitmapBits(bitmap, 4, part.data()), 4);
  // The fifth byte keeps its filling, so the copy stopped at the 4 bytes asked for.
  EXPECT_EQ(part[4], 0xEE);
  EXPECT_EQ(GetBitmapBits(0, 4, part.data()), 0);
  EXPECT_EQ(CreateBitmapIndirect(nullptr), HBITMAP(0));
  DeleteObject(bitmap);
}

}  // namespace

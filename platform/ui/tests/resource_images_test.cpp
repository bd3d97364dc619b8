// Bitmaps, icons and cursors by id: the drawn bitmaps' DIB layout, damaged blocks refused,
// cursors with their hot spot, and icons drawn keeping their transparency.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstring>

#include "platform/base/last_error.h"
#include "platform/ui/dib.h"
#include "platform/ui/icon_object.h"
#include "platform/ui/icons.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/ui.h"

namespace {

// Three letters give palette entries 0 white, 1 black and 2 red. The 3 by 3 picture at scale 2
// becomes 6 by 6 pixels, so pixel (5, 0) lies in column 2 of the first row, a '.'.
const BitmapArt kArrow = {{{'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'r', RGB(255, 0, 0)}},
                          {"k..", "kk.", "kkr"}, 2};

// Encodes the picture in memory and returns the bytes as a vector of their own. Resources only
// point at such bytes, so callers keep the vector static.
std::vector<BYTE> PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

TEST(ResourceImages, ADrawnBitmapIsAnEightBitBottomUpDibWithOneColourPerLetter) {
  std::vector<BYTE> dib = DrawBitmapDib(kArrow);
  BITMAPINFOHEADER header;
  // Copied out because a byte vector promises no alignment for the header.
  std::memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biWidth, 6);
  EXPECT_EQ(header.biHeight, 6);  // bottom-up
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biClrUsed, 3u);
  // A colour entry is four bytes: blue, green, red and a reserved one. The red of entry 2 is
  // therefore at 2 * 4 + 2 = 10.
  const BYTE* table = dib.data() + sizeof header;
  EXPECT_EQ(table[2 * 4 + 2], 255);  // 'r' is entry 2: red
  const BYTE* rows = table + 3 * 4;
  const size_t stride = 8;  // 6 bytes rounded up to 4
  // 40 bytes of header, 12 of colours and 6 rows of 8 make 100; checked before the rows are read.
  ASSERT_EQ(dib.size(), sizeof header + 3 * 4 + stride * 6);
  // The top picture row is stored last; its first pixel is black, its last white.
  EXPECT_EQ(rows[5 * stride + 0], 1);
  EXPECT_EQ(rows[5 * stride + 5], 0);
  // The bottom row, stored first, ends in red.
  EXPECT_EQ(rows[0 * stride + 5], 2);
}

TEST(ResourceImages, LoadBitmapDecodesTheDrawnPictureAndRefusesDamagedBlocks) {
  // The object is not passed to any call: its existence makes the ids loadable through module 0.
  // It is static so that it and its data last as long as the program.
  static const ModuleResources resources({
      DrawnBitmap(MAKEINTRESOURCEA(301), kArrow),
      {RT_BITMAP, MAKEINTRESOURCEA(302), "not a dib", 10},
  });
  HBITMAP bitmap = LoadBitmapA(0, MAKEINTRESOURCEA(301));
  ASSERT_NE(bitmap, 0u);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 5, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);

  // Cleared so that the code read below comes from the failing load. A block that is present but
  // unreadable and an id that is absent give different codes.
  SetLastError(0);
  EXPECT_EQ(LoadBitmapA(0, MAKEINTRESOURCEA(302)), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
  EXPECT_EQ(LoadBitmapA(0, MAKEINTRESOURCEA(303)), 0u);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
}

TEST(ResourceImages, TheSystemScrollArrowsAreDrawnAsTheScrollBarsDrawThem) {
  struct Case {
    int id;
    UINT state;
  };
  for (Case c : {Case{OBM_DNARROW, DFCS_SCROLLDOWN}, Case{OBM_DNARROWD, DFCS_SCROLLDOWN | DFCS_PUSHED},
                 Case{OBM_UPARROW, DFCS_SCROLLUP}}) {
    SCOPED_TRACE(c.id);
    HBITMAP bitmap = LoadBitmapA(0, MAKEINTRESOURCEA(c.id));
    ASSERT_NE(bitmap, 0u);
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);
    // The same arrow drawn directly, pixel for pixel.
    HBITMAP expected = CreateBitmap(16, 16, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, expected);
    RECT rect{0, 0, 16, 16};
    DrawFrameControl(dc, &rect, DFC_SCROLL, c.state);
    // The expected pixels are read out before the loaded bitmap takes the place of the drawn one
    // in the same device context.
    std::vector<COLORREF> drawn;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) drawn.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, bitmap);
    // Two blank bitmaps would also agree in every pixel, so dark ones are counted to prove that an
    // arrow is there.
    int differing = 0, dark = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        COLORREF pixel = GetPixel(dc, x, y);
        // The pixels were stored row by row: (3, 2) is at 2 * 16 + 3 = 35.
        differing += pixel != drawn[size_t(y * 16 + x)] ? 1 : 0;
        dark += GetRValue(pixel) < 64 ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(dark, 3);  // the arrow itself
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(expected);
    DeleteObject(bitmap);
  }
  // A bitmap of the program under such an id comes first; other libraries have no system ones.
  static const ModuleResources resources({DrawnBitmap(MAKEINTRESOURCEA(OBM_UPARROWD), kArrow)});
  HBITMAP own = LoadBitmapA(0, MAKEINTRESOURCEA(OBM_UPARROWD));
  BITMAP info;
  GetObjectA(own, sizeof info, &info);
  // 6 is the width of kArrow; the system's arrows are 16 wide.
  EXPECT_EQ(info.bmWidth, 6);
  DeleteObject(own);
}

TEST(ResourceImages, AModuleCursorHasItsPictureAndHotSpotAndStandardOnesTheirShape) {
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  picture.setPixelColor(3, 4, Qt::black);
  static const std::vector<BYTE> png = PngOf(picture);
  // Holds a pointer into `png`, and the resources hold one to this, so all three are static.
  static const CursorResource cursor{3, 4, png.data(), DWORD(png.size())};
  // The hot spot lies outside the 16 by 16 picture and is expected to be moved to its last pixel.
  static const CursorResource badHotSpot{40, 40, png.data(), DWORD(png.size())};
  static const ModuleResources resources({
      {RT_GROUP_CURSOR, MAKEINTRESOURCEA(184), &cursor, sizeof cursor},
      {RT_GROUP_CURSOR, MAKEINTRESOURCEA(185), &badHotSpot, sizeof badHotSpot},
      {RT_GROUP_CURSOR, MAKEINTRESOURCEA(186), "x", 2},
  });
  QCursor shown = CursorOf(LoadCursorA(0, MAKEINTRESOURCEA(184)));
  EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
  EXPECT_EQ(shown.hotSpot(), QPoint(3, 4));
  EXPECT_EQ(CursorOf(LoadCursorA(0, MAKEINTRESOURCEA(185))).hotSpot(), QPoint(15, 15));  // kept inside
  EXPECT_EQ(LoadCursorA(0, MAKEINTRESOURCEA(186)), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
  EXPECT_EQ(CursorOf(LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT))).shape(), Qt::WaitCursor);
  // Loading a standard cursor again gives the same handle.
  EXPECT_EQ(LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT)), LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT)));
}

TEST(ResourceImages, AnIconIsDrawnAtItsSizeOrScaledKeepingWhatIsTransparent) {
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int i = 0; i < 8; ++i) picture.setPixelColor(i, i, Qt::blue);
  static const std::vector<BYTE> png = PngOf(picture);
  static const ModuleResources resources({{RT_GROUP_ICON, "DIAGONAL", png.data(), DWORD(png.size())}});
  // The resource is named in capitals: names match whatever their case.
  HICON icon = LoadIconA(0, "diagonal");
  ASSERT_NE(icon, 0u);
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateBitmap(32, 32, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 32, 32};
  FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 4, 3), RGB(255, 255, 255));  // transparent: the white stays
  EXPECT_TRUE(DrawIconEx(dc, 16, 16, icon, 16, 16, 0, 0, DI_NORMAL));
  // The 8 by 8 icon is stretched to 16 by 16, so its last pixel (15, 15) comes from (7, 7), the
  // end of the blue diagonal.
  EXPECT_EQ(GetPixel(dc, 16 + 15, 16 + 15), RGB(0, 0, 255));
  EXPECT_FALSE(DrawIcon(dc, 0, 0, HICON(0x12345)));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(ResourceImages, ADrawnIconKeepsItsColoursAndLeavesItsTransparentLetterOut) {
  // Id 302 also names a bitmap in another test; resources are told apart by type as well as by id.
  static const ModuleResources resources({DrawnIcon(MAKEINTRESOURCEA(302), kArrow, '.')});
  HICON icon = LoadIconA(0, MAKEINTRESOURCEA(302));
  ASSERT_NE(icon, 0u);
  QImage image = IconImageOf(icon);
  ASSERT_EQ(image.size(), QSize(6, 6));
  EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));
  EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 255));
  // The palette gives '.' as white, but as the icon's transparent letter it must end with alpha 0.
  // Pixel (2, 0) is in the second cell of "k..", also a '.'.
  EXPECT_EQ(qAlpha(image.pixel(5, 0)), 0);  // '.'
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
}

}  // namespace

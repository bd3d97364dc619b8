#include <gtest/gtest.h>

#include "platform/ui/ui.h"

namespace {

struct MemoryCanvas {
  MemoryCanvas() : dc(CreateCompatibleDC(0)), bitmap(CreateCompatibleBitmap(dc, 20, 20)) {
    old = SelectObject(dc, bitmap);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT all{0, 0, 20, 20};
    FillRect(dc, &all, white);
    DeleteObject(white);
  }
  ~MemoryCanvas() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

HBITMAP Stripe(int width, COLORREF left, COLORREF right) {
  MemoryCanvas source;
  HBITMAP bitmap = CreateCompatibleBitmap(source.dc, width, 8);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH a = CreateSolidBrush(left), b = CreateSolidBrush(right);
  RECT l{0, 0, width / 2, 8}, r{width / 2, 0, width, 8};
  FillRect(dc, &l, a);
  FillRect(dc, &r, b);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(a);
  DeleteObject(b);
  return bitmap;
}

TEST(ImageListTest, ABitmapIsCutIntoPicturesOfTheListsWidth) {
  EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR24, 1, 1), 0u);
  HIMAGELIST list = ImageList_Create(8, 8, ILC_COLOR24 | ILC_MASK, 4, 4);
  ASSERT_NE(list, 0u);
  HBITMAP stripe = Stripe(20, RGB(0, 0, 255), RGB(255, 0, 0));  // two whole pictures and a rest
  EXPECT_EQ(ImageList_AddMasked(list, stripe, RGB(255, 0, 0)), 0);
  EXPECT_EQ(ImageList_AddMasked(list, stripe, RGB(255, 0, 0)), 2);
  EXPECT_EQ(ImageList_GetImageCount(list), 4);
  int width = 0, height = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list, &width, &height));
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 8);
  EXPECT_EQ(ImageList_AddMasked(list, 0, 0), -1);
  DeleteObject(stripe);
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_FALSE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

TEST(ImageListTest, MaskedPixelsShowWhatIsBeneath) {
  HIMAGELIST list = ImageList_Create(8, 8, ILC_COLOR24 | ILC_MASK, 1, 1);
  HBITMAP stripe = Stripe(8, RGB(0, 0, 255), RGB(255, 0, 0));  // left half blue, right half mask
  ASSERT_EQ(ImageList_AddMasked(list, stripe, RGB(255, 0, 0)), 0);
  MemoryCanvas canvas;
  ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 4, 4, ILD_TRANSPARENT));
  EXPECT_EQ(GetPixel(canvas.dc, 5, 5), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(canvas.dc, 10, 5), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(canvas.dc, 2, 2), RGB(255, 255, 255));  // outside the picture
  EXPECT_FALSE(ImageList_Draw(list, 1, canvas.dc, 0, 0, ILD_NORMAL));
  ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 4, 4, ILD_BLEND50));
  COLORREF blended = GetPixel(canvas.dc, 5, 5);
  EXPECT_NE(blended, RGB(0, 0, 255));  // mixed with the highlight colour
  EXPECT_EQ(GetPixel(canvas.dc, 10, 5), RGB(255, 255, 255));
  DeleteObject(stripe);
  ImageList_Destroy(list);
}

}  // namespace

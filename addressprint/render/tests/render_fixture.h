// Item drawing at 600 dpi: the printing library's printer metrics taken from a 600 dpi
// printer, a white raster whose dots are device units, and an item of a postcard job.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "addressprint/items/item_kind_drawers.h"
#include "testsupport/dc_raster.h"

inline constexpr int kDpi = 600;
inline constexpr int kPostcardWidthMm = 100, kPostcardHeightMm = 148;

// Dots of a length in 0.1 mm, by the printing library's own conversion (2,545 to the inch).
int LayoutDots(int tenthsMm);

class RenderTest : public ::testing::Test {
 protected:
  RenderTest();
  ~RenderTest() override;

  // An item of `kind` at (left, top, right, bottom) in 0.1 mm with the face and size given.
  ItemDrawing& Item(int kind, RECT rect, const char* face, int points, bool vertical = false);

  PrintJobRecord job_{};
  SenderRecord sender_{};
  FormItem item_{};
  FormFontBlock font_{};
  ItemDrawing drawing_;
  DcRaster page_;
};

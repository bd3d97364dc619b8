// DrawText with a font turned by 270 degrees (a column running down): the text alignment
// places the column as text-out does, its cell's top (TA_TOP) or bottom (TA_BOTTOM) at the
// rectangle's left edge, the column starting at the rectangle's top. Unturned text is not moved.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/device_context.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"
#include "testsupport/dc_raster.h"

namespace {

constexpr int kEm = 40;

RECT DrawColumn(UINT alignment, int escapement) {
  DcRaster page(400, 400);
  LOGFONTA description{};
  description.lfHeight = -kEm;
  description.lfEscapement = escapement;
  std::strcpy(description.lfFaceName, "IPAGothic");
  HFONT font = CreateFontIndirectA(&description);
  HGDIOBJ previous = SelectObject(page.dc(), font);
  SetTextAlign(page.dc(), alignment);
  RECT rect{200, 50, 390, 390};
  DrawTextA(page.dc(), "ABCD", -1, &rect, DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
  SelectObject(page.dc(), previous);
  DeleteObject(font);
  page.Capture();
  return page.InkBox();
}

TEST(TurnedDrawText, TheTextAlignmentPlacesATurnedColumnBesideTheRectanglesLeftEdge) {
  const RECT top = DrawColumn(TA_TOP, 2700);
  EXPECT_LE(top.right, 201);
  EXPECT_GE(top.left, 200 - kEm - 1);
  EXPECT_GE(top.top, 50);
  EXPECT_LT(top.top, 50 + kEm / 2);
  EXPECT_GT(top.bottom - top.top, top.right - top.left);  // a column
  const RECT bottom = DrawColumn(TA_BOTTOM, 2700);
  EXPECT_GE(bottom.left, 199);
  EXPECT_LE(bottom.right, 200 + kEm + 1);
  EXPECT_EQ(bottom.top, top.top);
}

TEST(TurnedDrawText, UnturnedTextKeepsItsLineAtTheRectanglesTop) {
  const RECT top = DrawColumn(TA_TOP, 0), bottom = DrawColumn(TA_BOTTOM, 0);
  EXPECT_GE(top.top, 50);
  EXPECT_LT(top.bottom, 50 + kEm + 1);
  EXPECT_EQ(top.top, bottom.top);
  EXPECT_EQ(top.left, bottom.left);
}

}  // namespace

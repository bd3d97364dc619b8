// The customer barcode item: the string of barxlat printed exactly (read back from the bars on
// a 600 dpi raster), centred inside the item rectangle; unchecked barcodes only when the item
// allows them; nothing from a missing library or for a refused address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/render/barcode_item.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/tests/render_fixture.h"
#include "platform/base/modules.h"
#include "tools/fonts/customer_barcode_font.h"

namespace {

class BarcodeItem : public RenderTest {
 protected:
  // The bars of the raster read back into barcode characters; empty when a bar fits no pattern.
  std::string ReadBars(const RECT& area) const {
    const auto columns = page_.InkColumns(area.top, area.bottom);
    int top = page_.height(), bottom = 0;
    for (const auto& [left, right] : columns) {
      const RECT bar = page_.InkBox(RECT{left, area.top, right, area.bottom});
      top = std::min<int>(top, bar.top);
      bottom = std::max<int>(bottom, bar.bottom);
    }
    const int third = (bottom - top) / 3;
    std::string bars;
    for (const auto& [left, right] : columns) {
      const RECT bar = page_.InkBox(RECT{left, area.top, right, area.bottom});
      const bool up = bar.top < top + third / 2, down = bar.bottom > bottom - third / 2;
      bars += up && down ? 'L' : up ? 'U' : down ? 'D' : 'T';
    }
    std::string text;
    for (size_t at = 0; at < bars.size();) {
      const size_t width = text.empty() || at + 2 == bars.size() ? 2 : 3;
      const std::string piece = bars.substr(at, width);
      char found = 0;
      for (char c : std::string("!\"0123456789-#$%&'()*")) {
        if (BarsOf(c) == piece && ((width == 2) == (c == '!' || c == '"'))) found = c;
      }
      if (found == 0) return {};
      text += found;
      at += width;
    }
    return text;
  }
};

TEST_F(BarcodeItem, TheStringOfBarxlatIsPrintedExactlyInsideTheItem) {
  SetBarcodeLibraryPath("BARXLAT.DLL");
  const char* code = "263-0023";
  const char* address = "千葉市稲毛区緑町3丁目30-8　郵便ビル403号";
  char expected[kBarcodeTextBytes] = {};
  const int result = CallAdrsToBarCode(code, address, expected);
  ASSERT_TRUE(result == kBarcodeBuilt || result == kBarcodeCodeUnknown || result == kBarcodeDictionaryUnusable)
      << result;
  EXPECT_EQ(std::string(expected).substr(0, 18), "!26300233-30-8-403");
  EXPECT_EQ(std::strlen(expected), 23u);

  const RECT item{50, 1300, 950, 1400};  // 90 x 10 mm
  ItemDrawing& drawing = Item(20, item, kBarcodeFace, 10);
  BarcodeItemDrawer(drawing, 0).DrawHorizontal(page_.dc(), code, address, item.left, item.top, item.right,
                                               item.bottom);
  page_.Capture();
  page_.Save("barcode_item");
  const RECT area{LayoutDots(item.left), LayoutDots(item.top), LayoutDots(item.right), LayoutDots(item.bottom)};
  const RECT ink = page_.InkBox();
  EXPECT_GE(ink.left, area.left);
  EXPECT_LE(ink.right, area.right);
  EXPECT_GE(ink.top, area.top);
  EXPECT_LE(ink.bottom, area.bottom);
  // Centred both ways, within the trailing space of the last bar.
  EXPECT_NEAR(ink.left - area.left, area.right - ink.right, LayoutDots(7));
  EXPECT_NEAR(ink.top - area.top, area.bottom - ink.bottom, 2);
  EXPECT_EQ(ReadBars(area), expected);
}

TEST_F(BarcodeItem, ACodeTypedInFullWidthGetsTheSameBarcode) {
  SetBarcodeLibraryPath("BARXLAT.DLL");
  const char* address = "千葉市稲毛区緑町3丁目30-8　郵便ビル403号";
  char expected[kBarcodeTextBytes] = {};
  CallAdrsToBarCode("263-0023", address, expected);
  const RECT item{50, 1300, 950, 1400};
  ItemDrawing& drawing = Item(20, item, kBarcodeFace, 10);
  BarcodeItemDrawer(drawing, 0).DrawHorizontal(page_.dc(), "２６３－００２３", address, item.left, item.top,
                                               item.right, item.bottom);
  page_.Capture();
  const RECT area{LayoutDots(item.left), LayoutDots(item.top), LayoutDots(item.right), LayoutDots(item.bottom)};
  EXPECT_EQ(ReadBars(area), expected);
}

TEST_F(BarcodeItem, AVerticalBarcodeRunsDownTheItemCentredAcrossIt) {
  SetBarcodeLibraryPath(GetModuleFolder(0) + "fakebarxlat.so");
  const RECT item{400, 100, 500, 1100};  // 10 x 100 mm
  ItemDrawing& drawing = Item(20, item, kBarcodeFace, 10, true);
  BarcodeItemDrawer(drawing, 0).DrawVertical(page_.dc(), "0", "address", item.left, item.top, item.right, item.bottom);
  page_.Capture();
  page_.Save("barcode_vertical");
  const RECT ink = page_.InkBox();
  ASSERT_GT(ink.bottom, ink.top);
  const RECT area{LayoutDots(item.left), LayoutDots(item.top), LayoutDots(item.right), LayoutDots(item.bottom)};
  EXPECT_GE(ink.left, area.left);
  EXPECT_LE(ink.right, area.right);
  EXPECT_GE(ink.top, area.top);
  EXPECT_LE(ink.bottom, area.bottom);
  // 67 bars at 1.2 mm down the column, 3.6 mm across it, centred.
  EXPECT_NEAR(ink.right - ink.left, LayoutDots(36), 2);
  EXPECT_NEAR(ink.bottom - ink.top, LayoutDots(798), 12);
  EXPECT_NEAR(ink.left - area.left, area.right - ink.right, 3);
  EXPECT_NEAR(ink.top - area.top, area.bottom - ink.bottom, LayoutDots(7));
}

TEST_F(BarcodeItem, OnlyCheckedBarcodesPrintOnStrictItems) {
  SetBarcodeLibraryPath(GetModuleFolder(0) + "fakebarxlat.so");
  const struct {
    const char* code;
    int strict;
    bool printed;
  } cases[] = {{"0", 1, true},  {"0", 0, true},  {"10", 0, true}, {"10", 1, false}, {"11", 0, true},
               {"11", 1, false}, {"1", 0, false}, {"2", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " strict " + std::to_string(c.strict));
    DcRaster page(page_.width(), 400);
    ItemDrawing& drawing = Item(19, RECT{50, 20, 950, 120}, kBarcodeFace, 10);
    BarcodeItemDrawer(drawing, c.strict).DrawHorizontal(page.dc(), c.code, "address", 50, 20, 950, 120);
    page.Capture();
    const RECT ink = page.InkBox();
    EXPECT_EQ(ink.right > ink.left, c.printed);
  }
}

TEST_F(BarcodeItem, AMissingLibraryPrintsNothing) {
  SetBarcodeLibraryPath(GetModuleFolder(0) + "no_such_barcode_library.so");
  char buffer[kBarcodeTextBytes] = {};
  EXPECT_EQ(CallAdrsToBarCode("100-0013", "東京都", buffer), 0);
  EXPECT_EQ(buffer[0], '\0');
  ItemDrawing& drawing = Item(19, RECT{50, 20, 950, 120}, kBarcodeFace, 10);
  BarcodeItemDrawer(drawing, 0).DrawHorizontal(page_.dc(), "100-0013", "東京都", 50, 20, 950, 120);
  page_.Capture();
  const RECT ink = page_.InkBox();
  EXPECT_EQ(ink.right, ink.left);
}

}  // namespace

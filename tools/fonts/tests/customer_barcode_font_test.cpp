// The generated "CN-YUBIN" font, registered and drawn through the layer at 10 points on a
// 600 dpi raster: every barcode character gives its bars, each 0.6 mm wide at a pitch of
// 1.2 mm, long bars 3.6 mm, half bars 2.4 mm from the top or the bottom, timing bars 1.2 mm in
// the middle, each figure within one dot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/font_resources.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"
#include "testsupport/dc_raster.h"
#include "testsupport/scratch_folder.h"
#include "tools/fonts/customer_barcode_font.h"

namespace {

constexpr double kDotsPerMm = 600 / 25.4;
// 10 points at 600 dpi, truncated as the printing library makes its font heights.
constexpr int kEm = int(10 * 600 / 72);

int Dots(double mm) { return int(std::lround(mm * kDotsPerMm)); }

class BarcodeFont : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Path(kBarcodeFontFile);
    ASSERT_TRUE(WriteWholeFile(path_, WriteTrueTypeFont(CustomerBarcodeFont())));
    ASSERT_EQ(AddFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr), 1);
  }
  void TearDown() override { RemoveFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr); }

  // Draws `text` in the barcode face with its cell's top-left corner at (x, y).
  static void Draw(HDC dc, const std::string& text, int x, int y) {
    LOGFONTA description{};
    description.lfHeight = -kEm;
    std::strcpy(description.lfFaceName, kBarcodeFaceName);
    HFONT font = CreateFontIndirectA(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextAlign(dc, TA_TOP | TA_LEFT);
    TextOutA(dc, x, y, text.data(), int(text.size()));
    SelectObject(dc, previous);
    DeleteObject(font);
  }

  ScratchFolder folder_;
  std::string path_;
};

TEST_F(BarcodeFont, EveryCharacterHasTheBarsOfTheStandardInItsSizes) {
  const std::string characters = "!\"0123456789-#$%&'()*";
  DcRaster page(200, 140);
  for (char c : characters) {
    SCOPED_TRACE(std::string(1, c));
    const std::string bars = BarsOf(c);
    ASSERT_FALSE(bars.empty());
    RECT all{0, 0, page.width(), page.height()};
    FillRect(page.dc(), &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    Draw(page.dc(), std::string(1, c), 20, 20);
    page.Capture();
    const auto columns = page.InkColumns(0, page.height());
    ASSERT_EQ(columns.size(), bars.size());
    // The cell is the em; the long bar stands centred in it.
    const int longTop = 20 + (kEm - Dots(3.6)) / 2;
    for (size_t i = 0; i < bars.size(); ++i) {
      const auto [left, right] = columns[i];
      EXPECT_NEAR(right - left, Dots(0.6), 1) << i;
      EXPECT_NEAR(left - columns[0].first, Dots(1.2 * double(i)), 1) << i;
      const RECT bar = page.InkBox(RECT{left, 0, right, page.height()});
      const int height = bar.bottom - bar.top;
      switch (bars[i]) {
        case 'L':
          EXPECT_NEAR(height, Dots(3.6), 1);
          EXPECT_NEAR(bar.top, longTop, 1);
          break;
        case 'U':
          EXPECT_NEAR(height, Dots(2.4), 1);
          EXPECT_NEAR(bar.top, longTop, 1);
          break;
        case 'D':
          EXPECT_NEAR(height, Dots(2.4), 1);
          EXPECT_NEAR(bar.top, longTop + Dots(1.2), 1);
          break;
        default:
          EXPECT_NEAR(height, Dots(1.2), 1);
          EXPECT_NEAR(bar.top, longTop + Dots(1.2), 1);
      }
    }
  }
}

TEST_F(BarcodeFont, AWholeBarcodeHasItsSixtySevenBarsAtTheirPitch) {
  // Start, 20 code characters, check character, stop.
  const std::string barcode = "!1000013-3-2-503&&&&&9\"";
  DcRaster page(2100, 140);
  Draw(page.dc(), barcode, 20, 20);
  page.Capture();
  page.Save("barcode_font");
  const auto columns = page.InkColumns(0, page.height());
  ASSERT_EQ(columns.size(), 67u);
  EXPECT_NEAR(columns.back().first - columns.front().first, Dots(66 * 1.2), 1 + 66 * Dots(1.2) / 200);
  std::string seen;
  for (char c : barcode) seen += BarsOf(c);
  ASSERT_EQ(seen.size(), 67u);
  for (size_t i = 0; i < columns.size(); ++i) {
    const RECT bar = page.InkBox(RECT{columns[i].first, 0, columns[i].second, page.height()});
    const int height = bar.bottom - bar.top;
    const int expected = seen[i] == 'L' ? Dots(3.6) : seen[i] == 'T' ? Dots(1.2) : Dots(2.4);
    EXPECT_NEAR(height, expected, 1) << i;
  }
}

TEST(BarcodeFontCharacters, CharactersOutsideTheBarcodeHaveNoBars) {
  for (char c : std::string("AZaz+ /\\.")) EXPECT_EQ(BarsOf(c), "") << c;
}

}  // namespace

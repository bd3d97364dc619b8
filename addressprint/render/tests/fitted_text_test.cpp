// The layout engine's figures (heights, steps, advances, origins) and the fitted drawing on a
// 600 dpi raster: never above the nominal size, shrunk to the rectangle's width.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/render/fitted_text.h"
#include "addressprint/render/tests/render_fixture.h"
#include "platform/ui/device_context.h"
#include "platform/ui/font_families.h"
#include "platform/ui/font_resources.h"

namespace {

FormFontBlock Font(const char* face, int points) {
  FormFontBlock font{};
  std::strncpy(font.faceName, face, sizeof font.faceName - 1);
  font.pointSize = int16_t(points);
  return font;
}

TextLayout Layout(const char* text, RECT rect, int flags, const FormFontBlock& font) {
  TextLayout layout;
  std::memset(&layout, 0, sizeof layout);
  layout.text = text;
  layout.widthPct = 100;
  layout.charPitchPct = 100;
  layout.linePitchPct = 100;
  layout.rect = rect;
  layout.flags = flags;
  layout.font = &font;
  return layout;
}

TEST(TextLayoutFigures, AnOddDoubledStepGivesItsExtraUnitToEverySecondByte) {
  const FormFontBlock font = Font("ＭＳ 明朝", 10);
  // Fitting 6 bytes into 63 units: c = 2 * (63 - 10 * 6) / 5 + 2 * 10 = 21.
  TextLayout layout = Layout("abcdef", RECT{0, 0, 63, 20}, kFitCharactersSet, font);
  layout.height = 20;
  ComputeTextLayout(0, layout);
  EXPECT_EQ(layout.charWidth, 10);
  EXPECT_EQ(layout.charStepX2, 21);
  EXPECT_EQ(std::vector<int>(layout.dx, layout.dx + 6), (std::vector<int>{10, 10, 11, 10, 11, 0}));
}

TEST(TextLayoutFigures, AutoHeightAndAlignmentOrigins) {
  const FormFontBlock font = Font("ＭＳ 明朝", 10);
  TextLayout layout = Layout("ab\r\ncd", RECT{0, 0, 100, 240}, kAutoHeight | kSpreadLines, font);
  layout.linePitchPct = 120;
  ComputeTextLayout(0, layout);
  EXPECT_EQ(layout.lines, 2);
  EXPECT_EQ(layout.maxBytes, 2);
  EXPECT_EQ(layout.lfHeight, -100 * 240 / 220);
  // One line centred across: its origin half a line above the middle.
  TextLayout centred = Layout("ab", RECT{0, 100, 200, 300}, 1 << kAcrossShift, font);
  centred.height = 40;
  ComputeTextLayout(0, centred);
  DcRaster page(10, 10);
  DrawTextLayout(page.dc(), centred);
  EXPECT_EQ(centred.originY, 200 - centred.lineStepY2 / 4);
  TextLayout bottom = Layout("ab", RECT{0, 100, 200, 300}, 2 << kAcrossShift, font);
  bottom.height = 40;
  ComputeTextLayout(0, bottom);
  DrawTextLayout(page.dc(), bottom);
  EXPECT_EQ(bottom.originY, 300 - 40);
  // Vertical writing starts at the rectangle's right edge.
  TextLayout column = Layout("ab", RECT{0, 100, 200, 300}, kVerticalWriting, font);
  column.height = 40;
  ComputeTextLayout(0, column);
  DrawTextLayout(page.dc(), column);
  EXPECT_EQ(column.originX, 200);
  EXPECT_EQ(column.lineStepX2, -80);
}

class FittedText : public RenderTest {};

TEST_F(FittedText, AFittingTextKeepsItsNominalSizeAndAWideOneSpansTheWidth) {
  const FormFontBlock font = Font("ＭＳ 明朝", 20);
  const double scale = drawing_.scale = Item(100, RECT{0, 0, 10, 10}, "ＭＳ 明朝", 20).scale;
  const int nominal = int(NominalHeight(font, scale));
  // A big rectangle: the text is drawn at 20 points, not larger.
  const RECT big{100, 100, 2200, 700};
  DrawFittedText(page_.dc(), "東京", big, font, false, false, 100, 120, 100, 0, 0, scale);
  // A narrow one: the ten characters are shrunk and spread over exactly its width.
  const RECT narrow{100, 1000, 900, 1400};
  DrawFittedText(page_.dc(), "東京都港区芝公園四丁", narrow, font, false, false, 100, 120, 100, 0, 0, scale);
  page_.Capture();
  page_.Save("fitted_text");
  const RECT first = page_.InkBox(RECT{0, 0, page_.width(), 900});
  EXPECT_LE(first.bottom - first.top, nominal);
  EXPECT_GE(first.bottom - first.top, nominal * 8 / 10);
  const RECT second = page_.InkBox(RECT{0, 900, page_.width(), 1500});
  EXPECT_LE(second.right, narrow.right + 1);
  EXPECT_GE(second.right, narrow.right - (narrow.right - narrow.left) / 10 - 4);
  EXPECT_LT(second.bottom - second.top, nominal);
}

TEST_F(FittedText, TheBarcodeFaceDrawsOneStartAlignedLine) {
  const FormFontBlock font = Font(kBarcodeFace, 10);
  const double scale = Item(100, RECT{0, 0, 10, 10}, kBarcodeFace, 10).scale;
  const RECT rect{200, 200, 2300, 600};
  // Asked for the end of both axes; the barcode face starts at the rectangle's corner all the same.
  DrawScaledText(page_.dc(), "!1234567-\"", rect, font, false, false, 100, 100, 100, 2, 2, scale);
  page_.Capture();
  const RECT ink = page_.InkBox();
  EXPECT_NEAR(ink.left, rect.left, 2);
  EXPECT_LT(ink.top, rect.top + 100);
}

TEST_F(FittedText, MeasuringGivesTheMetricsOfTheNominalSize) {
  const FormFontBlock font = Font("ＭＳ 明朝", 12);
  const double scale = Item(100, RECT{0, 0, 10, 10}, "ＭＳ 明朝", 12).scale;
  int height = 0, width = 0;
  MeasureFittedFont(page_.dc(), "ワーク", drawing_.paperArea, font, scale, &height, &width);
  EXPECT_NEAR(height, int(NominalHeight(font, scale)), 1);
  EXPECT_GT(width, height / 3);
  EXPECT_LE(width, height / 2 + 1);
}

// The face lookups are kept: each answer is the one a walk of the installed fonts gives, also
// after a font file is removed and registered again.
TEST_F(FittedText, AFaceLookupAnswersAsTheFontWalkDoes) {
  HDC dc = CreateCompatibleDC(0);
  auto walk = [dc](const char* face, LOGFONTA* font) {
    struct Found {
      LOGFONTA font{};
      bool found = false;
    } found;
    LOGFONTA match{};
    match.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(match.lfFaceName, face, LF_FACESIZE - 1);
    EnumFontFamiliesExA(
        dc, &match,
        [](const LOGFONTA* f, const TEXTMETRICA*, DWORD, LPARAM data) {
          auto* into = reinterpret_cast<Found*>(data);
          into->font = *f;
          into->found = true;
          return 1;
        },
        LPARAM(&found), 0);
    *font = found.font;
    return found.found;
  };
  auto same = [&](const char* face, const char* when) {
    for (int ask = 0; ask < 2; ++ask) {
      LOGFONTA kept{}, walked{};
      const bool found = FindFontByName(dc, face, &kept);
      ASSERT_EQ(found, walk(face, &walked)) << face << " " << when;
      if (found) {
        EXPECT_EQ(std::memcmp(&kept, &walked, sizeof kept), 0) << face << " " << when;
      }
    }
  };
  for (const char* face : {"ＭＳ 明朝", "@ＭＳ 明朝", "標準明朝", "ＭＳ ゴシック", "無い書体", kBarcodeFace}) same(face, "");
  LOGFONTA font{};
  ASSERT_TRUE(FindFontByName(dc, kBarcodeFace, &font));
  ASSERT_TRUE(RemoveFontResourceExA("cnyubin.ttf", FR_PRIVATE, nullptr));
  EXPECT_FALSE(FindFontByName(dc, kBarcodeFace, &font));
  same(kBarcodeFace, "removed");
  ASSERT_EQ(AddFontResourceExA("cnyubin.ttf", FR_PRIVATE, nullptr), 1);
  EXPECT_TRUE(FindFontByName(dc, kBarcodeFace, &font));
  same(kBarcodeFace, "registered again");
  DeleteDC(dc);
}

}  // namespace

// Canvas items on their own: the sizes a new item of a kind starts with on each kind of paper,
// and how free texts and samples are drawn in the editor, vertical texts at their font size
// however small the paper is shown.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/canvas/canvas_item.h"
#include "addressprint/canvas/kind_samples.h"
#include "testsupport/dc_raster.h"

namespace {

constexpr int kPostcards = 0, kEnvelopes = 1, kLabelSheets = 2, kCourierSlips = 3;

TEST(KindSampleTest, ANewItemStartsInTheSizeOfItsPaper) {
  const struct {
    int category, paper, kind, points;
  } cases[] = {
      {kPostcards, 0, 3, 20},   {kLabelSheets, 0, 3, 14}, {kPostcards, 9, 3, 14},  // an address
      {kPostcards, 9, 0, 10},   {kPostcards, 9, 7, 18},                             // the reply card's codes
      {kPostcards, 0, 0, 18},   {kCourierSlips, 0, 0, 10}, {kCourierSlips, 0, 4, 16},
      {kCourierSlips, 0, 14, 16}, {kEnvelopes, 0, 13, 8},  {kLabelSheets, 0, 19, 9},
      {kPostcards, 0, 23, 0},   {kPostcards, 0, -1, 0},                             // past the table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultKindSize(c.category, c.paper, c.kind), c.points)
        << "category " << c.category << " paper " << c.paper << " kind " << c.kind;
  }
}

TEST(KindSampleTest, EverySampleIsAtLeastAsLongAsItsVerticalLength) {
  for (int kind = 0; kind < kKindSampleCount; ++kind) {
    EXPECT_GE(int(std::strlen(KindSampleTable[kind].text)), KindSampleTable[kind].length) << kind;
    EXPECT_GE(int(std::strlen(ReplyCardSampleTable[kind].text)), ReplyCardSampleTable[kind].length) << kind;
  }
  EXPECT_EQ(KindSampleTable[kKindSampleCount].text, nullptr);
  EXPECT_STREQ(KindSampleText(99), "");
}

// Draws the item at 1:1 (the paper's screen pixels are the picture's) into a raster.
void Draw(const CanvasItem& item, DcRaster* page) {
  item.Draw(page->dc(), {300, 300}, {300, 300}, kPostcards);
  page->Capture();
}

CanvasItem TextItem(const char* text, bool vertical) {
  return CanvasItem::NewItem(kPostcards, 0, kFreeTextItem, vertical, text, {20, 20, 280, 280}, {0, 0, 0, 0});
}

TEST(CanvasItemTest, AVerticalTextRunsInColumnsFromTheRight) {
  DcRaster page(300, 300);
  Draw(TextItem("年賀\r\n\r\n元旦", true), &page);
  page.Save("canvas_item_vertical_text");
  // Three lines, the middle one empty: ink in the first and third columns from the right.
  const int h = ScreenFontHeight(12);
  auto inked = [&](int right) {
    const RECT ink = page.InkBox({right - h + 2, 20, right - 2, 280});
    return ink.right > ink.left;
  };
  EXPECT_TRUE(inked(280));
  EXPECT_FALSE(inked(280 - h));
  EXPECT_TRUE(inked(280 - 2 * h));
  EXPECT_FALSE(inked(280 - 3 * h));
  const RECT all = page.InkBox();
  EXPECT_NEAR(all.right, 280, 3);
  EXPECT_GT(all.bottom - all.top, h);  // the characters run downwards
}

// A vertical free text is drawn at its font size wherever the paper is shown smaller than its
// screen pixels (as the form pages and the wizard show it): its column is as wide as the same
// horizontal text is high, and as long as that text is wide, about one character height each.
TEST(CanvasItemTest, AVerticalTextIsDrawnAtTheSizeOfTheSameHorizontalText) {
  const struct {
    int scale;  // the paper's screen pixels per pixel of its picture
    int points;
  } cases[] = {{1, 12}, {1, 20}, {1, 40}, {2, 20}, {2, 40}, {3, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "1/" << c.scale << " at " << c.points << " points");
    DcRaster down(300, 300), across(300, 300);
    for (bool vertical : {true, false}) {
      CanvasItem item = TextItem("謹賀新年", vertical);
      item.font.pointSize = int16_t(c.points);
      DcRaster& page = vertical ? down : across;
      item.Draw(page.dc(), {300 * c.scale, 300 * c.scale}, {300, 300}, kPostcards);
      page.Capture();
    }
    if (c.scale == 2 && c.points == 40) down.Save("canvas_item_vertical_text_scaled");
    const RECT v = down.InkBox(), h = across.InkBox();
    const double character = double(ScreenFontHeight(c.points)) / c.scale;
    EXPECT_NEAR(v.bottom - v.top, h.right - h.left, character / 4);
    EXPECT_NEAR(v.right - v.left, h.bottom - h.top, 2 + character / 10);
    EXPECT_NEAR(h.right - h.left, 4 * character, character / 2);
  }
}

TEST(CanvasItemTest, AHorizontalTextRunsInLinesFromTheTopLeft) {
  DcRaster page(300, 300);
  Draw(TextItem("年賀\r\n元旦", false), &page);
  const RECT ink = page.InkBox();
  EXPECT_NEAR(ink.left, 20, 3);
  EXPECT_NEAR(ink.top, 20, 4);
  EXPECT_GT(ink.bottom - ink.top, ScreenFontHeight(12));  // two lines
  EXPECT_LT(ink.right - ink.left, 2 * ScreenFontHeight(12) + 4);
}

TEST(CanvasItemTest, AHorizontalPostalCodeShowsItsSampleCentred) {
  CanvasItem item = CanvasItem::NewItem(kPostcards, 0, 0, false, nullptr, {20, 100, 280, 160}, {0, 0, 0, 0});
  DcRaster page(300, 300);
  Draw(item, &page);
  page.Save("canvas_item_postal_code");
  const RECT ink = page.InkBox();
  ASSERT_FALSE(ink.right <= ink.left);
  EXPECT_NEAR((ink.left + ink.right) / 2, 150, 3);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 130, 4);
  // Seven full-width digits of 18 points.
  EXPECT_NEAR(ink.right - ink.left, 7 * ScreenFontHeight(18), 2 * ScreenFontHeight(18));
}

// A vertical postal code runs down from the top on envelopes and up from the bottom on other
// papers: the dash after the third digit lies in the upper or the lower half of the column.
TEST(CanvasItemTest, AVerticalPostalCodeRunsWithItsPaper) {
  for (int category : {kEnvelopes, kPostcards}) {
    CanvasItem item = CanvasItem::NewItem(category, 0, 1, true, nullptr, {120, 20, 180, 280}, {0, 0, 0, 0});
    DcRaster page(300, 300);
    item.Draw(page.dc(), {300, 300}, {300, 300}, category);
    page.Capture();
    page.Save(category == kEnvelopes ? "canvas_item_postal_code_envelope" : "canvas_item_postal_code_postcard");
    const RECT ink = page.InkBox();
    ASSERT_GT(ink.bottom - ink.top, 4 * (ink.right - ink.left)) << category;  // a column
    // The dash, turned, is the longest run of rows holding a thin stroke only.
    int best = 0, bestEnd = 0, run = 0;
    for (int y = ink.top; y < ink.bottom; ++y) {
      int count = 0;
      for (int x = ink.left; x < ink.right; ++x) count += page.Ink(x, y) ? 1 : 0;
      run = count >= 1 && count <= 2 ? run + 1 : 0;
      if (run > best) best = run, bestEnd = y;
    }
    ASSERT_GT(best, 4) << category;
    const int dash = bestEnd - best / 2, middle = (ink.top + ink.bottom) / 2;
    if (category == kEnvelopes) {
      EXPECT_LT(dash, middle) << "runs down";
    } else {
      EXPECT_GT(dash, middle) << "runs up";
    }
  }
}

TEST(CanvasItemTest, AnIllustrationWithoutAPictureDrawsNothing) {
  const CanvasItem item = CanvasItem::NewIllustration("", true, {20, 20, 280, 280}, {0, 0, 0, 0});
  DcRaster page(300, 300);
  item.Draw(page.dc(), {300, 300}, {300, 300}, kPostcards);
  item.DrawPicture(page.dc());
  page.Capture();
  const RECT ink = page.InkBox();
  EXPECT_TRUE(ink.right <= ink.left);
}

TEST(CanvasItemTest, AFormItemComesBackAsItWent) {
  FormItem form{};
  form.kind = kFreeTextItem;
  std::strcpy(form.font.faceName, "ＭＳ ゴシック");
  form.font.pointSize = 14;
  form.font.bold = 1;
  form.font.colour = 0x00112233;
  form.vertical = 1;
  std::strcpy(form.text, "御中");
  const CanvasItem item = CanvasItem::FromFormItem(form, "", {1, 2, 3, 4}, {10, 20, 30, 40});
  EXPECT_EQ(item.selected, 0);
  EXPECT_EQ(item.tracker.m_nHandleSize, 0);
  FormItem back{};
  std::string picture = "old";
  item.ToFormItem({100, 200, 300, 400}, &back, &picture);
  FormItem expected = form;
  expected.left = 100, expected.top = 200, expected.right = 300, expected.bottom = 400;
  EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0);
  EXPECT_TRUE(picture.empty());
}

}  // namespace

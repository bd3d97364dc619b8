// The address item on a 600 dpi raster: the candidate lines it builds, one line at the nominal
// size when it fits, a break at the best blank with the last line flush right, a break before
// the house number, a font shrunk until a line fits, and in vertical writing the first column
// at the frame's right edge with the last ending at 95 % of the frame's height; without
// automatic breaks, the address's own lines at the largest size that fits, the last of two or
// more flush with the frame's end.
#include <gtest/gtest.h>

#include <string>

#include "addressprint/render/address_drawer.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/tests/render_fixture.h"

namespace {

class AddressItem : public RenderTest {
 protected:
  // Ink rows of the raster in bands: one (top, bottom) a line of text.
  std::vector<std::pair<int, int>> InkRows(const RECT& area) const {
    std::vector<std::pair<int, int>> rows;
    int start = -1;
    for (int y = area.top; y <= area.bottom; ++y) {
      const RECT line = y < area.bottom ? page_.InkBox(RECT{area.left, y, area.right, y + 1}) : RECT{};
      const bool ink = line.right > line.left;
      if (ink && start < 0) start = y;
      if (!ink && start >= 0) {
        rows.emplace_back(start, y);
        start = -1;
      }
    }
    return rows;
  }
  RECT Dots(const RECT& layout) const {
    return RECT{LayoutDots(layout.left), LayoutDots(layout.top), LayoutDots(layout.right), LayoutDots(layout.bottom)};
  }
};

TEST_F(AddressItem, CandidateLinesOfAnAddress) {
  ItemDrawing& d = Item(3, RECT{100, 300, 900, 600}, "ＭＳ 明朝", 14);
  AddressDrawer drawer(d);
  std::string text = "東京都千代田区永田町1-7-1 国会ビル3F";
  drawer.BuildLayouts(text, false);
  EXPECT_EQ(drawer.whole, "東京都千代田区永田町1-7-1 国会ビル3F");
  EXPECT_EQ(drawer.LinesOf(6), (std::vector<std::string>{"東京都千代田区永田町1-7-1", "国会ビル3F"}));
  EXPECT_EQ(drawer.LinesOf(2)[0], "東京都千代田区永田町");  // before the first digit
  EXPECT_EQ(drawer.LinesOf(8), (std::vector<std::string>{"東京都千代田区", "永田町1-7-1 国会ビル3F"}));
  // A text without a blank has nothing for the second line of the blank split.
  std::string plain = "東京都千代田区永田町1-7-1";
  drawer.BuildLayouts(plain, false);
  EXPECT_EQ(drawer.LinesOf(6), (std::vector<std::string>{"東京都千代田区永田町1-7-1", ""}));
}

TEST_F(AddressItem, ALineThatFitsIsDrawnAtItsNominalSizeFlushLeft) {
  const RECT item{100, 300, 900, 500};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 12);
  AddressDrawer(d).DrawWithBreaks(page_.dc(), "東京都港区芝公園4-2-8", item.left, item.top, item.right, item.bottom,
                                  false);
  page_.Capture();
  const RECT ink = page_.InkBox();
  const auto rows = InkRows(Dots(item));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(ink.left, LayoutDots(item.left), 6);
  EXPECT_GT(ink.bottom - ink.top, int(NominalHeight(*d.font, d.scale) * 0.8));
}

TEST_F(AddressItem, ALongAddressBreaksAtTheBestBlankWithItsLastLineFlushRight) {
  const RECT item{100, 300, 700, 700};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 14);
  AddressDrawer drawer(d);
  drawer.DrawWithBreaks(page_.dc(), "東京都港区芝公園4-2-8 東京タワービル", item.left, item.top, item.right,
                        item.bottom, false);
  page_.Capture();
  page_.Save("address_two_lines");
  const auto rows = InkRows(Dots(item));
  ASSERT_EQ(rows.size(), 2u);
  const RECT first = page_.InkBox(RECT{0, rows[0].first, page_.width(), rows[0].second});
  const RECT second = page_.InkBox(RECT{0, rows[1].first, page_.width(), rows[1].second});
  EXPECT_NEAR(first.left, LayoutDots(item.left), 6);
  EXPECT_NEAR(second.right, LayoutDots(item.right), 8);
  EXPECT_GT(second.left, first.left + 20);
  EXPECT_EQ(drawer.LinesOf(6), (std::vector<std::string>{"東京都港区芝公園4-2-8", "東京タワービル"}));
}

TEST_F(AddressItem, WhenTheFirstHalfIsTooWideTheTownPartGoesOnALineOfItsOwn) {
  const RECT item{100, 300, 700, 700};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 14);
  AddressDrawer drawer(d);
  drawer.DrawWithBreaks(page_.dc(), "神奈川県横浜市中区山下町１２３ ホテルニューグランド本館", item.left, item.top,
                        item.right, item.bottom, false);
  page_.Capture();
  page_.Save("address_three_lines");
  EXPECT_EQ(InkRows(Dots(item)).size(), 3u);
  EXPECT_EQ(drawer.LinesOf(10),
            (std::vector<std::string>{"神奈川県横浜市", "中区山下町１２３", "ホテルニューグランド本館"}));
}

TEST_F(AddressItem, AnAddressWithoutBlanksBreaksBeforeItsHouseNumber) {
  const RECT item{100, 300, 900, 700};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 12);
  AddressDrawer drawer(d);
  std::string text = "北海道札幌市中央区北一条西二丁目１２３４";
  drawer.DrawWithBreaks(page_.dc(), text, item.left, item.top, item.right, item.bottom, false);
  page_.Capture();
  const auto rows = InkRows(Dots(item));
  ASSERT_EQ(rows.size(), 2u);
  std::string joined = text;
  drawer.BuildLayouts(joined, false);
  EXPECT_EQ(drawer.LinesOf(2)[1], "１２３４");
}

TEST_F(AddressItem, AFrameTooLowForTwoLinesShrinksTheFontUntilOneFits) {
  const RECT item{100, 300, 700, 360};  // 60 x 6 mm: two lines only at sizes where one fits
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 14);
  AddressDrawer drawer(d);
  drawer.DrawWithBreaks(page_.dc(), "東京都千代田区永田町一丁目七番一号", item.left, item.top, item.right, item.bottom,
                        false);
  page_.Capture();
  const RECT ink = page_.InkBox();
  ASSERT_GT(ink.right, ink.left);
  EXPECT_LE(ink.right, LayoutDots(item.right));
  EXPECT_LT(drawer.size, int(NominalHeight(*d.font, d.scale)));
  EXPECT_EQ(InkRows(Dots(item)).size(), 1u);
}

TEST_F(AddressItem, VerticalColumnsStartAtTheRightEdgeAndTheLastEndsAtNinetyFivePercent) {
  const RECT item{500, 200, 800, 1200};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 16, true);
  AddressDrawer drawer(d);
  drawer.DrawWithBreaksVertical(page_.dc(), "東京都千代田区永田町一丁目七番一号 国会議事堂内", item.left, item.top,
                                item.right, item.bottom, false);
  page_.Capture();
  page_.Save("address_vertical");
  const auto columns = page_.InkColumns(LayoutDots(item.top), LayoutDots(item.bottom));
  ASSERT_GE(columns.size(), 2u);
  EXPECT_NEAR(columns.back().second, LayoutDots(item.right), 10);
  const RECT last = page_.InkBox(RECT{columns.front().first, 0, columns.front().second, page_.height()});
  const int frameTop = LayoutDots(item.top), frameHeight = LayoutDots(item.bottom) - frameTop;
  EXPECT_NEAR(last.bottom, frameTop + frameHeight * 95 / 100, 12);
}

TEST_F(AddressItem, OwnLinesAreDrawnAsTheyStandWithTheLastFlushRight) {
  struct Case {
    const char* name;
    RECT item;
    int points;
    bool shrinks;
  };
  const Case cases[] = {
      {"fits", RECT{100, 300, 900, 700}, 12, false},
      {"too low for three lines", RECT{100, 300, 900, 420}, 14, true},
      {"too narrow for the widest line", RECT{100, 300, 400, 700}, 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DcRaster page(page_.width(), page_.height());
    ItemDrawing& d = Item(3, c.item, "ＭＳ 明朝", c.points);
    d.dc = page.dc();
    // The second line would fit beside the first: drawn on its own, the lines stand as typed.
    AddressDrawer(d).DrawLines(page.dc(), "東京都港区芝公園\r\n4-2-8\r\n東京タワービル", c.item.left, c.item.top,
                               c.item.right, c.item.bottom, false);
    page.Capture();
    if (c.shrinks) page.Save(std::string("address_own_lines_") + (c.item.bottom == 420 ? "low" : "narrow"));
    const RECT frame = Dots(c.item);
    std::vector<std::pair<int, int>> rows;
    int start = -1;
    for (int y = 0; y <= page.height(); ++y) {
      const RECT line = y < page.height() ? page.InkBox(RECT{0, y, page.width(), y + 1}) : RECT{};
      const bool ink = line.right > line.left;
      if (ink && start < 0) start = y;
      if (!ink && start >= 0) rows.emplace_back(start, y), start = -1;
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(d.font->pointSize < c.points, c.shrinks);
    const RECT ink = page.InkBox();
    EXPECT_GE(ink.top, frame.top - 2);
    EXPECT_LE(ink.bottom, frame.bottom);
    EXPECT_LE(ink.right, frame.right + 2);
    const RECT first = page.InkBox(RECT{0, rows[0].first, page.width(), rows[0].second});
    const RECT second = page.InkBox(RECT{0, rows[1].first, page.width(), rows[1].second});
    const RECT last = page.InkBox(RECT{0, rows[2].first, page.width(), rows[2].second});
    EXPECT_NEAR(first.left, frame.left, 8);
    EXPECT_NEAR(second.left, frame.left, 8);
    EXPECT_NEAR(last.right, frame.right, 8);
    EXPECT_GT(last.left, frame.left + 20);
  }
}

TEST_F(AddressItem, OwnLinesInVerticalWritingAreColumnsFromTheRightWithTheLastAtTheBottom) {
  const RECT item{500, 200, 800, 1200};
  ItemDrawing& d = Item(3, item, "ＭＳ 明朝", 16, true);
  AddressDrawer drawer(d);
  drawer.DrawLinesVertical(page_.dc(), "東京都千代田区\r\n永田町一丁目\r\n国会議事堂", item.left, item.top, item.right,
                           item.bottom, false);
  page_.Capture();
  page_.Save("address_own_lines_vertical");
  const RECT frame = Dots(item);
  const auto columns = page_.InkColumns(frame.top, frame.bottom + 1);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(d.font->pointSize, 16);
  EXPECT_NEAR(columns.back().second, frame.right, 10);  // the first line hugs the right edge
  const RECT lastColumn = page_.InkBox(RECT{columns.front().first, 0, columns.front().second, page_.height()});
  const RECT middle = page_.InkBox(RECT{columns[1].first, 0, columns[1].second, page_.height()});
  // The last line ends at the frame's bottom, but for the space below the glyphs in their cells.
  const int em = int(NominalHeight(*d.font, d.scale));
  EXPECT_LE(lastColumn.bottom, frame.bottom);
  EXPECT_GT(lastColumn.bottom, frame.bottom - em / 2);
  EXPECT_NEAR(middle.top, frame.top, 10);            // the others start at its top
  // Columns two character widths apart.
  EXPECT_NEAR(columns[2].first - columns[1].first, columns[1].first - columns[0].first, 6);
}

}  // namespace

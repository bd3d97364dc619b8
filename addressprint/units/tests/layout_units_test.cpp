/*
 * Pins down the arithmetic between hundredths of a millimetre, printer pixels, grid steps and
 * label sizes, with expected values written as literals or worked out beside the check. Most tests
 * run a table of rows through one function and use SCOPED_TRACE to name the failing row. The tests
 * share no state and can run in any order. Both conversion directions round, so a change of
 * rounding in one shows up in the point, rectangle and printable area tests too.
 */
#include "addressprint/units/layout_units.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "addressprint/units/label_size.h"

namespace {

// One row serves both directions: the first test feeds hundredthsMm and expects pixels, the second
// feeds pixels and expects hundredthsMm.
struct Conversion {
  int dpi;
  int hundredthsMm;
  int pixels;
};

// The expected values follow from counting in tenths of a pixel: 14800 at 360 dpi gives 14800 *
// 3600 / 2545 = 20935 tenths, and adding 5 before dividing by 10 gives 2094. In the last row the
// product in tenths is 12,000,000,000, which a 32-bit intermediate could not hold.
TEST(LayoutUnitsTest, HundredthsOfAMillimetreToPixelsCountTwoThousandFiveHundredFortyFiveToTheInch) {
  const Conversion cases[] = {
      {360, 1000, 141},    // 10 mm
      {360, 14800, 2094},  // a postcard's 148 mm: 2,097.6 pixels at 25.4 mm to the inch
      {600, 14800, 3489},
      {600, 0, 0},
      {600, 2, 0},              // rounded at tenths of a pixel: 0.4 tenth is lost
      {600, 3, 1},              // and 0.7 tenth makes a pixel
      {600, -1000, -235},       // truncated toward zero, then rounded upward
      {0, 1000, 0},             // no printer: nothing
      {1200, 1000000, 471513},  // ten metres at a high resolution stay in range
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.hundredthsMm);
    EXPECT_EQ(HundredthsMmToPixels(c.hundredthsMm, c.dpi), c.pixels);
  }
}

// Results land on multiples of 10. At 600 dpi one pixel is about 4.2 hundredths and becomes 0,
// while three are about 12.7 and become 10. A resolution of 0 gives 0 instead of a division.
TEST(LayoutUnitsTest, PixelsBackToWholeTenthsOfAMillimetre) {
  const Conversion cases[] = {
      {360, 1000, 141}, {600, 0, 1}, {600, 10, 3}, {600, 14800, 3489}, {360, 14800, 2094}, {0, 0, 500},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.pixels << " pixels");
    EXPECT_EQ(PixelsToHundredthsMm(c.pixels, c.dpi), c.hundredthsMm);
  }
}

TEST(LayoutUnitsTest, PointsAndRectanglesTakeEachAxisAtItsOwnResolution) {
  // Different resolutions on the two axes make a swapped axis visible: 1000 is 141 pixels across
  // but 283 down.
  const PrinterMetrics metrics{360, 720, {0, 0, 0, 0}};
  POINT point{1000, 1000};
  MmToPixels(metrics, &point);
  EXPECT_EQ(point.x, 141);
  EXPECT_EQ(point.y, 283);
  PixelsToMm(metrics, &point);
  EXPECT_EQ(point.x, 1000);
  EXPECT_EQ(point.y, 1000);
  RECT rect{1000, 2000, 3000, 4000};
  RectToDeviceUnits(metrics, &rect);
  EXPECT_EQ(rect.left, 141);
  EXPECT_EQ(rect.top, 566);
  EXPECT_EQ(rect.right, 424);
  EXPECT_EQ(rect.bottom, 1132);
  RectPixelsToMm(metrics, &rect);
  EXPECT_EQ(rect.left, 1000);
  EXPECT_EQ(rect.top, 2000);
  RectMmToPixels(metrics, &rect);
  EXPECT_EQ(rect.right, 424);
  // Axis 1 is the vertical one, so the answer is the 720 dpi value.
  EXPECT_EQ(MmToDeviceUnits(metrics, 1000, 1), 283);
}

TEST(LayoutUnitsTest, ThePrintableAreaEndsAtThePhysicalPage) {
  // A printer that reports more printable millimetres than its page holds.
  RECT area = PrintableArea(360, 360, 50, 60, 215, 270, 2900, 4100);
  EXPECT_EQ(area.left, 50);
  EXPECT_EQ(area.top, 60);
  EXPECT_EQ(area.right, 2900);
  EXPECT_EQ(area.bottom, 60 + HundredthsMmToPixels(27000, 360));
  const PrinterMetrics metrics{360, 360, area};
  RECT clipped = ClipToPrintArea(metrics, 1000, 5000);
  EXPECT_EQ(clipped.left, 50);
  EXPECT_EQ(clipped.right, 1000);
  EXPECT_EQ(clipped.bottom, area.bottom);
  // A corner at 40, 40 lies before the area's own start at 50, 60; the width must come out as 0,
  // not negative.
  RECT outside = ClipToPrintArea(metrics, 40, 40);
  EXPECT_EQ(outside.right - outside.left, 0);
}

TEST(LayoutUnitsTest, SnappingFollowsTheGridOrTenthsOfAMillimetre) {
  POINT point{1234, 1234};
  // With snapping off the value still drops to a whole tenth of a millimetre, 1234 to 1230.
  SnapToGrid({false, 5, 5}, &point);
  EXPECT_EQ(point.x, 1230);
  point = {1234, 1234};
  SnapToGrid({true, 5, 0}, &point);
  EXPECT_EQ(point.x, 1000);
  EXPECT_EQ(point.y, 1000);  // a step of 0 counts as 10 mm
  point = {1234, 2345};
  SnapToGrid({true, 0, 0}, &point);
  EXPECT_EQ(point.y, 2000);

  struct Moved {
    int handle;
    RECT expected;
  };
  // Each handle snaps just the edges it drags, downward to 500: 1234 becomes 1000 and 5678 becomes
  // 5500. Handle 1 moves right and bottom, 8 moves left and top, and 9 moves no edge.
  const Moved moves[] = {
      {1, {1234, 1234, 5500, 5500}}, {2, {1234, 1234, 5678, 5500}}, {3, {1234, 1234, 5500, 5678}},
      {4, {1000, 1234, 5678, 5500}}, {5, {1234, 1000, 5500, 5678}}, {6, {1000, 1234, 5678, 5678}},
      {7, {1234, 1000, 5678, 5678}}, {8, {1000, 1000, 5678, 5678}}, {9, {1234, 1234, 5678, 5678}},
  };
  for (const Moved& m : moves) {
    SCOPED_TRACE(m.handle);
    RECT rect{1234, 1234, 5678, 5678};
    SnapRectToGrid({true, 5, 5}, &rect, m.handle);
    EXPECT_EQ(rect.left, m.expected.left);
    EXPECT_EQ(rect.top, m.expected.top);
    EXPECT_EQ(rect.right, m.expected.right);
    EXPECT_EQ(rect.bottom, m.expected.bottom);
  }
}

// Steps read from a data file's preferences: nothing outside a paper's lengths is taken as
// it stands, so no step divides by 0 or overflows in hundredths.
TEST(LayoutUnitsTest, AGridStepThatIsNoLengthOnAPaperCountsAsTenMillimetres) {
  // Steps from 1 to 1000 mm are taken and returned in hundredths; 0, -3 and 1001 fall back to
  // 1000. With snapping off the steps are ignored and 10 is returned.
  const struct {
    GridSteps grid;
    int across, down;
  } cases[] = {
      {{true, 5, 7}, 500, 700},          {{true, 0, 0}, 1000, 1000},         {{true, -3, 1000}, 1000, 100000},
      {{true, 1001, 1}, 1000, 100},      {{true, INT32_MAX, INT32_MIN}, 1000, 1000},
      {{false, 0, INT32_MAX}, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grid.snap << " " << c.grid.stepXMm << " " << c.grid.stepYMm);
    EXPECT_EQ(GridStepOf(c.grid, 0), c.across);
    EXPECT_EQ(GridStepOf(c.grid, 1), c.down);
    POINT point{123456, 123456};
    SnapToGrid(c.grid, &point);
    // Dividing and multiplying back gives the grid line at or below the point: a step of 700 takes
    // 123456 to 123200.
    EXPECT_EQ(point.x, 123456 / c.across * c.across);
    EXPECT_EQ(point.y, 123456 / c.down * c.down);
  }
}

TEST(LabelSizeTest, TheSheetLessItsMarginsSharedByTheLabels) {
  struct Case {
    LabelSheetSize sheet;
    int width, height;
  };
  // In the first row, 200 mm over 2 columns is 100, less 5 on either side is 90; 277 over 5 rows
  // is 55.4, less 4 is 51.4, cut to 51.
  const Case cases[] = {
      {{210, 297, 5, 10, 5, 10, 2, 5, 5, 2, 5, 2}, 90, 51},
      {{210, 297, 5, 10, 5, 10, 0, 0, 5, 2, 5, 2}, 0, 0},      // no columns or rows
      {{210, 297, 100, 0, 100, 0, 3, 1, 5, 0, 5, 0}, 0, 297},  // margins larger than the labels
  };
  for (const Case& c : cases) {
    SIZE size = LabelSize(c.sheet);
    EXPECT_EQ(size.cx, c.width);
    EXPECT_EQ(size.cy, c.height);
  }
}

}  // namespace

// Units convert through their category's base unit, the pixel unit follows the resolution,
// and a resolution of 0, which would make a pixel infinitely large, is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "main/dialogs/unit_tables.h"

namespace {

constexpr int kCentimetre = 1, kInch = 2, kPixel = 8;

TEST(UnitTables, InchesCentimetresAndPixelsFollowEachOther) {
  UnitTables tables;
  std::vector<UnitEntry>& length = tables.Category(kLengthCategory);
  tables.Convert(kLengthCategory, kInch, 2);
  EXPECT_NEAR(length[kCentimetre].value, 5.08, 1e-9);
  EXPECT_NEAR(length[kPixel].value, 144, 1e-9) << "at 72 dpi";
  ASSERT_TRUE(tables.SetResolution(96));
  EXPECT_NEAR(length[kPixel].value, 192, 1e-9);
  tables.Convert(kLengthCategory, kPixel, 96);
  EXPECT_NEAR(length[kInch].value, 1, 1e-9);
  EXPECT_NEAR(length[kCentimetre].value, 2.54, 1e-9);
}

TEST(UnitTables, AResolutionBelowOneIsRefusedAndNothingBecomesInfinite) {
  UnitTables tables;
  std::vector<UnitEntry>& length = tables.Category(kLengthCategory);
  tables.Convert(kLengthCategory, kCentimetre, 10);
  for (int refused : {0, -5}) {
    EXPECT_FALSE(tables.SetResolution(refused));
    EXPECT_EQ(tables.Resolution(), 72);
  }
  tables.Convert(kLengthCategory, kPixel, 100);
  for (const UnitEntry& unit : length) EXPECT_TRUE(std::isfinite(unit.value)) << unit.name;
  EXPECT_NEAR(length[kInch].value, 100.0 / 72, 1e-9);
}

TEST(UnitTables, EveryCategoryConvertsThroughItsBaseUnit) {
  UnitTables tables;
  struct Case {
    int category, from;
    double amount;
    int to;
    double expected;
  };
  const Case cases[] = {
      {1, 5, 1, 0, 3.305785},      // one 坪 in square metres
      {2, 1, 1, 0, 1000},          // a litre in cubic centimetres
      {3, 6, 1, 0, 3.75},          // one 貫 in kilograms
      {5, 1, 1, 0, 4.1868},        // a kcal in kJ
      {6, 1, 1, 0, 1000},          // a kW in W
      {7, 1, 36, 0, 36 * 0.2778},  // km/h in m/s
  };
  for (const Case& c : cases) {
    tables.Convert(c.category, c.from, c.amount);
    EXPECT_NEAR(tables.Category(c.category)[size_t(c.to)].value, c.expected, 1e-9) << c.category;
  }
}

}  // namespace

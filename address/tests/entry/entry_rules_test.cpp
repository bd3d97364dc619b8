// The rules of the entry pages that need no window: the postal-code messages and lookup lines,
// the pages a tab shows, the signs and age of a birth date.
#include <gtest/gtest.h>

#include "address/entry/birthday_signs.h"
#include "address/entry/page_mask.h"
#include "address/entry/postal_code.h"

// PostalCodeError reports the shape before it looks at the characters: "12a45" has a letter but
// also the wrong length, so it gets the shape message, while "12a-4567" has its dash in the right
// place and gets the one for invalid characters. Null means the code may be stored, and the empty
// code counts as such.
TEST(PostalCodeTest, OnlyThreeDigitsADashAndFourDigitsOrNothingAreStored) {
  const char* shape = "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）";
  const char* invalid = "７桁郵便番号が誤っています。(無効文字)";
  const struct {
    const char* code;
    const char* error;
  } cases[] = {
      {"", nullptr},       {"123-4567", nullptr}, {"123-4", shape},   {"12a45", shape},
      {"12a-4567", invalid}, {"1234-567", shape}, {"123-45-7", shape}, {"123456789", shape},
      {"12345678", shape},   {"--------", shape},
  };
  for (const auto& c : cases) {
    const char* error = PostalCodeError(c.code);
    if (c.error == nullptr)
      EXPECT_EQ(error, nullptr) << c.code;
    else
      EXPECT_STREQ(error, c.error) << c.code;
  }
}

// The code ends before the padding and the colon: "100      : " pads three digits to the width of
// eight, and the blanks are not part of the code. A line without a separator is all code, with an
// empty address.
TEST(PostalCodeTest, ALookupLineGivesItsCodeAndItsAddress) {
  const struct {
    const char* line;
    const char* code;
    const char* address;
  } cases[] = {
      {"100-0005 : 東京都千代田区丸の内", "100-0005", "東京都千代田区丸の内"},
      {"100      : 東京都千代田区", "100", "東京都千代田区"},
      {"100-0005 : ", "100-0005", ""},
      {"100", "100", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CandidateCode(c.line), c.code) << c.line;
    EXPECT_EQ(CandidateAddress(c.line), c.address) << c.line;
  }
}

TEST(PageMaskTest, EachTabShowsOnePageOfItsKindAndForm) {
  const struct {
    int tab;
    int code;
    const char* mask;
  } cases[] = {
      {0, 1, "1000000000"}, {0, 13, "0100000000"}, {1, 2, "0010000000"}, {1, 12, "0001000000"},
      {2, 3, "0000100000"}, {3, 11, "0000010000"}, {4, 1, "0000001000"}, {5, 12, "0000000100"},
      {0, 0, "0000000010"}, {0, 10, "0000000001"}, {1, 0, "0000001000"}, {1, 10, "0000001000"},
      {2, 0, "0000000000"}, {6, 1, "0000000000"}, {-1, 1, "0000000000"},
  };
  // The mask has ten characters, one for each page, with at most one '1'. A tab the code doesn't
  // have, such as -1 or 6, gives all zeros rather than a fallback page.
  for (const auto& c : cases) EXPECT_EQ(PageMask(c.tab, c.code), c.mask) << c.tab << " " << c.code;
  // Tab 4 becomes 1 because both stand for the same page: {4, 1} and {1, 0} above share the mask
  // "0000001000".
  EXPECT_EQ(NormalizeShopTab(4), 1);
  EXPECT_EQ(NormalizeShopTab(0), 0);
  EXPECT_EQ(NormalizeShopTab(-1), 0);
  EXPECT_EQ(KindCode(3, 2), 13);
}

// Each pair checks both sides of a boundary. Sign 10 runs across the end of the year, from 22
// December to 20 January.
TEST(BirthdaySignsTest, SignsChangeOnTheirFirstDays) {
  const struct {
    int month;
    int day;
    int sign;
  } cases[] = {
      {1, 20, 10}, {1, 21, 11}, {12, 22, 10}, {12, 21, 9}, {3, 20, 12}, {3, 21, 1}, {2, 18, 11}, {2, 19, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ConstellationOf(c.month, c.day, 0), c.sign) << c.month << "/" << c.day;
  EXPECT_EQ(ConstellationOf(13, 1, 7), 7) << "a month outside the year keeps the sign shown";
  EXPECT_EQ(ConstellationIcon(10), 20512);
  EXPECT_EQ(ConstellationIcon(0), kBlankIcon);
  EXPECT_STREQ(IconName(ConstellationIcon(10)), "山羊座");
}

// The cycle has twelve steps and must also hold for years before 1996: 1860 lies 136 years back,
// eleven cycles and four years, and four steps back from 1 is 9.
TEST(BirthdaySignsTest, ZodiacCountsFromTheYearOfTheRat) {
  EXPECT_EQ(ZodiacOf(1996), 1);
  EXPECT_EQ(ZodiacOf(2007), 12);
  EXPECT_EQ(ZodiacOf(1860), 9);
  EXPECT_EQ(ZodiacIcon(1), 20491);
  EXPECT_STREQ(IconName(ZodiacIcon(ZodiacOf(1996))), "子");
}

// The birthday itself completes the year: born on 10 June 1981 gives 45, a day later 44. The text
// is padded to three columns, so expected values carry leading blanks.
TEST(BirthdaySignsTest, AgeCountsWholeYearsAndShowsNothingForALaterBirth) {
  const AddressDate today{2026, 6, 10};
  const struct {
    AddressDate birth;
    const char* age;
  } cases[] = {
      {{2021, 6, 10}, "  5"}, {{1981, 6, 11}, " 44"}, {{1981, 6, 10}, " 45"},
      {{2026, 6, 10}, "  0"}, {{2026, 6, 11}, ""},    {{1860, 1, 1}, "166"},
  };
  for (const auto& c : cases) EXPECT_EQ(AgeText(c.birth, today), c.age) << c.birth.year << "-" << c.birth.day;
}

// The icon numbers don't follow the codes: code 4 has 20516, between those of codes 0 and 1, so
// the icon can't be computed as a base plus the code.
TEST(BirthdaySignsTest, BloodTypesHaveTheirIcons) {
  const int icons[] = {20515, 20517, 20518, 20519, 20516};
  for (int code = 0; code <= 4; ++code) EXPECT_EQ(BloodTypeIcon(code), icons[code]) << code;
  EXPECT_EQ(BloodTypeIcon(7), kBlankIcon);
  EXPECT_STREQ(IconName(BloodTypeIcon(4)), "AB");
}

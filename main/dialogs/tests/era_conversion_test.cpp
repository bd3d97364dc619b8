// Western and Japanese-era dates convert both ways by the default era table across every era
// boundary from 明治 to 令和, in either writing of an era, and texts that are no date give none.
#include <gtest/gtest.h>

#include <string>

#include "main/dialogs/era_conversion.h"
#include "testsupport/new_data_file.h"

namespace {

class EraConversionTest : public NewDataFileTest {};

std::string WesternToEra(const std::string& western, const std::vector<EraEntry>& eras) {
  CalendarDate date{}, start{};
  if (ParseDateText(western, eras, false, &date, &start) != kWesternDate) return "no date";
  return EraTextOf(date, eras);
}

std::string EraToWestern(const std::string& era, const std::vector<EraEntry>& eras, bool longYears = false) {
  CalendarDate date{}, start{};
  int kind = ParseDateText(era, eras, longYears, &date, &start);
  if (kind == kWesternDate) return "western";
  if (kind != kEraDate) return "no date";
  return WesternTextOf(date, start);
}

TEST_F(EraConversionTest, EveryBoundaryConvertsBothWays) {
  const std::vector<EraEntry> eras = EraTable();
  ASSERT_EQ(eras.size(), 5u);
  struct Case {
    const char* western;
    const char* era;
  };
  const Case cases[] = {
      {"1868.9.8", "M1.9.8"},       {"1912.7.29", "M45.7.29"},  {"1912.7.30", "T1.7.30"},
      {"1926.12.24", "T15.12.24"},  {"1926.12.25", "S1.12.25"}, {"1989.1.7", "S64.1.7"},
      {"1989.1.8", "H1.1.8"},       {"2000.2.29", "H12.2.29"},  {"2019.4.30", "H31.4.30"},
      {"2019.5.1", "R1.5.1"},       {"2024.2.29", "R6.2.29"},   {"2031.12.31", "R13.12.31"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WesternToEra(c.western, eras), c.era) << c.western;
    EXPECT_EQ(EraToWestern(c.era, eras), c.western) << c.era;
  }
}

TEST_F(EraConversionTest, ErasAreReadByLetterNameOrFirstCharacter) {
  const std::vector<EraEntry> eras = EraTable();
  struct Case {
    const char* text;
    const char* western;
  };
  const Case cases[] = {
      {"平成11年4月7日", "1999.4.7"},
      {"h11.4.7", "1999.4.7"},
      {"平11.4.7", "1999.4.7"},
      {"昭和64年1月7日", "1989.1.7"},
      {"令和1年5月1日", "2019.5.1"},
      {"r13.12.31", "2031.12.31"},
      {"明治45年7月29日", "1912.7.29"},
      {" H1/1/8 ", "1989.1.8"},
      // The day is not compared with the era's first day, the month is.
      {"H1.1.7", "1989.1.7"},
      {"T1.6.1", ""},
      // Days that do not exist.
      {"H11.2.29", ""},
      {"R2.2.30", ""},
      // A Western date typed where an era date belongs.
      {"1999.4.7", "western"},
      {"H123.1.1", "no date"},
      {"平成一年", "no date"},
      {"", "no date"},
  };
  for (const Case& c : cases) EXPECT_EQ(EraToWestern(c.text, eras), c.western) << c.text;
  EXPECT_EQ(EraToWestern("H123.1.1", eras, true), "2111.1.1") << "longer era years while typing";
}

TEST_F(EraConversionTest, WesternDatesOutsideTheErasHaveNoEraText) {
  const std::vector<EraEntry> eras = EraTable();
  struct Case {
    const char* western;
    const char* era;
  };
  const Case cases[] = {
      {"1868.9.7", ""},  {"1868.8.31", ""},   {"1867.12.31", ""},
      {"89.1.8", "H1.1.8"}, {"31.12.31", "R13.12.31"}, {"2019.13.1", ""},
      {"1999年4月7日", "H11.4.7"},
  };
  for (const Case& c : cases) EXPECT_EQ(WesternToEra(c.western, eras), c.era) << c.western;
  EXPECT_EQ(WesternToEra("abc", eras), "no date");
}

TEST_F(EraConversionTest, AnEraTheUserAddsTakesOverFromItsFirstDay) {
  std::vector<EraEntry> eras = EraTable();
  EraEntry added{2030, 4, 1, "新元", 'N'};
  eras.push_back(added);
  EXPECT_EQ(WesternToEra("2030.3.31", eras), "R12.3.31");
  EXPECT_EQ(WesternToEra("2030.4.1", eras), "N1.4.1");
  EXPECT_EQ(EraToWestern("新元2年1月1日", eras), "2031.1.1");
  EXPECT_EQ(EraToWestern("n1.4.1", eras), "2030.4.1");
}

TEST(EraConversion, WithoutAnEraTableNothingIsADate) {
  CalendarDate date{}, start{};
  EXPECT_EQ(ParseDateText("1999.4.7", {}, false, &date, &start), kNoDate);
}

}  // namespace

// One reading of era and Western date texts for the address book, the conversion tool and the
// date fields: marks, separators, digit counts and two-digit years; the era a date falls in;
// and the era table of a new data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/new_data_file.h"
#include "util/records/era_conversion.h"

namespace {

const std::vector<EraEntry> kEras = {
    {1868, 9, 8, "明治", 'M'},  {1912, 7, 30, "大正", 'T'}, {1926, 12, 25, "昭和", 'S'},
    {1989, 1, 8, "平成", 'H'},  {2019, 5, 1, "令和", 'R'},
};
constexpr int kHeisei = 3, kReiwa = 4, kWestern = -1;
constexpr int kUnread = -2;

struct Reading {
  const char* text;
  int era;  // kUnread: the text does not read as a date
  CalendarDate date;
};

template <size_t N>
void ExpectReadings(const Reading (&cases)[N], const EraDateReading& how) {
  for (const Reading& c : cases) {
    EraDateText read;
    const bool ok = ReadEraDateText(c.text, kEras, how, &read);
    EXPECT_EQ(ok, c.era != kUnread) << c.text;
    if (!ok) continue;
    EXPECT_EQ(read.era, c.era) << c.text;
    EXPECT_EQ(read.date, c.date) << c.text;
  }
}

TEST(EraConversion, ReadsEraAndWesternDateTexts) {
  const Reading cases[] = {
      {"H1.1.8", kHeisei, {1989, 1, 8}},
      {"h12/3/4", kHeisei, {2000, 3, 4}},
      {"平成12年3月4日", kHeisei, {2000, 3, 4}},
      {"平12 3 4", kHeisei, {2000, 3, 4}},
      {"令和1.5.1", kReiwa, {2019, 5, 1}},
      {"R13.12.31", kReiwa, {2031, 12, 31}},
      {"1999.4.7", kWestern, {1999, 4, 7}},
      {"1999年4月7日", kWestern, {1999, 4, 7}},
      {"2000.13.40", kWestern, {2000, 13, 40}},  // read, not checked
      {"2000/4/", kWestern, {2000, 4, 0}},        // no day: the caller refuses or corrects it
      {"H123.1.1", kUnread, {}},
      {"12345.1.1", kUnread, {}},
      {"2003.123.1", kUnread, {}},
      {"2000", kUnread, {}},
      {"H15", kUnread, {}},
      {"平成一年", kUnread, {}},
      {"", kUnread, {}},
  };
  ExpectReadings(cases, EraDateReading{});
}

// Where the three readers of the address book, the conversion tool and the date box differed,
// this is the behaviour kept; the comment gives what the others did.
TEST(EraConversion, TheReadersDifferencesAreSettled) {
  EraDateReading dateBox;
  dateBox.lastTwoDigitYear = 2031;
  const Reading cases[] = {
      // Blanks around the text: the date box read no date.
      {" H1.1.8 ", kHeisei, {1989, 1, 8}},
      {"\t2003.5.1", kWestern, {2003, 5, 1}},
      // "年", "月" and "日": the date box read no date.
      {"平成15年5月1日", kHeisei, {2003, 5, 1}},
      // Digits only: the date box read "7x" as 7.
      {"2003.5.7x", kUnread, {}},
      // An era mark only where it begins the text: the tool and the date box took a letter
      // anywhere and cut the text's first byte instead.
      {"15.5.1h", kUnread, {}},
      {"03.H5.1", kUnread, {}},
      // A day of three digits: the date box corrected "2003.5.123" to the 31st.
      {"2003.5.123", kUnread, {}},
  };
  ExpectReadings(cases, dateBox);
}

TEST(EraConversion, TwoDigitYearsAndLongEraYearsAsTheCallerReads) {
  const struct {
    int lastTwoDigitYear;
    const char* text;
    int year;
  } years[] = {
      {2031, "31.12.31", 2031}, {2031, "32.1.1", 1932}, {2031, "03.5.1", 2003},
      {1999, "99.1.1", 1999},   {1999, "05.1.1", 1905}, {0, "85.3.4", 85},
  };
  for (const auto& c : years) {
    EraDateReading how;
    how.lastTwoDigitYear = c.lastTwoDigitYear;
    EraDateText read;
    ASSERT_TRUE(ReadEraDateText(c.text, kEras, how, &read)) << c.text;
    EXPECT_EQ(read.date.year, c.year) << c.text << " up to " << c.lastTwoDigitYear;
  }
  EraDateReading typing;
  typing.longestEraYear = 4;
  EraDateText read;
  ASSERT_TRUE(ReadEraDateText("H1234.1.1", kEras, typing, &read));
  EXPECT_EQ(read.date.year, 1988 + 1234);
}

TEST(EraConversion, ADateFallsInTheLastEraStartedOnOrBeforeIt) {
  const struct {
    CalendarDate date;
    int era;
  } cases[] = {
      {{1868, 9, 7}, -1}, {{1868, 9, 8}, 0},       {{1989, 1, 7}, 2}, {{1989, 1, 8}, kHeisei},
      {{2019, 4, 30}, kHeisei}, {{2019, 5, 1}, kReiwa}, {{2100, 1, 1}, kReiwa},
  };
  for (const auto& c : cases) EXPECT_EQ(EraIndexOf(c.date, kEras), c.era) << c.date.year << "-" << c.date.month;
  EXPECT_EQ(EraIndexOf({2000, 1, 1}, {}), -1);
}

TEST(EraConversion, AMarkIsALetterANameOrItsFirstCharacter) {
  const struct {
    const char* text;
    int era;
    size_t length;
  } cases[] = {
      {"S64", 2, 1}, {"s64", 2, 1}, {"昭和64", 2, 4}, {"昭64", 2, 2}, {"64", -1, 0}, {"", -1, 0},
  };
  for (const auto& c : cases) {
    size_t length = 0;
    EXPECT_EQ(FindEraMark(c.text, kEras, &length), c.era) << c.text;
    if (c.era >= 0) EXPECT_EQ(length, c.length) << c.text;
  }
}

class EraTableTest : public NewDataFileTest {};

TEST_F(EraTableTest, ANewFileHasTheFiveErasOldestFirst) {
  const std::vector<EraEntry> eras = EraTable();
  ASSERT_EQ(eras.size(), kEras.size());
  for (size_t i = 0; i < eras.size(); ++i) {
    EXPECT_EQ(EraStart(eras[i]), EraStart(kEras[i])) << i;
    EXPECT_STREQ(eras[i].name, kEras[i].name) << i;
    EXPECT_EQ(eras[i].initial, kEras[i].initial) << i;
  }
}

}  // namespace

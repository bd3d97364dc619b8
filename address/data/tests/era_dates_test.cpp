// Birthdays in their eras, and the dates a person types with and without an era.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "address/data/era_dates.h"
#include "testsupport/address_test_support.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"

namespace {

class EraDatesTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    eras_.emplace(std::initializer_list<EraEntry>{Showa(), Heisei()});
  }
  void TearDown() override {
    eras_.reset();
    NewDataFileTest::TearDown();
  }

  std::optional<EraTableScope> eras_;
};

std::string Birthday(AddressDate date) {
  char text[32];
  FormatBirthday(date, text, sizeof text);
  return text;
}

TEST_F(EraDatesTest, BirthdaysShowInTheirEra) {
  EXPECT_EQ(Birthday({1989, 1, 7}), "S64.1.7");
  EXPECT_EQ(Birthday({1989, 1, 8}), "H1.1.8");
  EXPECT_EQ(Birthday({2000, 3, 4}), "H12.3.4");
  EXPECT_EQ(Birthday({0, 0, 0}), "");
  // Before the first era the date keeps its western form instead of vanishing.
  EXPECT_EQ(Birthday({1900, 5, 6}), "1900.5.6");

  AddressDate era;
  char name[10], letter;
  ASSERT_EQ(DateToEra({1926, 12, 25}, &era, name, &letter), 1);
  EXPECT_EQ(+era.year, 1);
  EXPECT_STREQ(name, "昭和");
  EXPECT_EQ(letter, 'S');
  EXPECT_EQ(DateToEra({1926, 12, 24}, &era, name, &letter), 0);
}

TEST_F(EraDatesTest, TypedDates) {
  FixedClock today("2024-06-01 12:00");
  struct Case {
    const char* text;
    bool forLog;
    AddressDate expected;  // year 0: refused
  } cases[] = {
      {"H1.1.7", false, {0, 0, 0}},
      {"S64.1.8", false, {1989, 1, 8}},
      {"S64.1.9", false, {0, 0, 0}},
      {"1989/2/29", false, {0, 0, 0}},
      {"2000/2/29", false, {2000, 2, 29}},
      {"h12年3月4日", false, {2000, 3, 4}},
      {"平成12.3.4", false, {2000, 3, 4}},
      {"平12.3.4", false, {2000, 3, 4}},
      {"  H12 3 4  ", false, {2000, 3, 4}},
      {"1900/5/6", false, {1900, 5, 6}},
      {"2024/6/1", false, {2024, 6, 1}},
      {"2024/6/2", false, {0, 0, 0}},
      {"2024/6/2", true, {2024, 6, 2}},
      {"H40.1.1", true, {2028, 1, 1}},
      {"S70.1.1", true, {0, 0, 0}},
      {"H123.1.1", false, {0, 0, 0}},
      {"12345/1/1", false, {0, 0, 0}},
      {"2000/13/1", false, {0, 0, 0}},
      {"2000/4/31", false, {0, 0, 0}},
      {"2000/4/", false, {0, 0, 0}},
      {"2000/4/1x", false, {0, 0, 0}},
      {"2000", false, {0, 0, 0}},
      {"", false, {0, 0, 0}},
      {"0/1/1", false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    AddressDate date{};
    int32_t accepted = c.forLog ? ParseDateTextForLog(c.text, &date) : ParseDateText(c.text, &date);
    EXPECT_EQ(accepted, c.expected.year != 0 ? 1 : 0) << c.text;
    if (accepted == 0) continue;
    EXPECT_EQ(+date.year, +c.expected.year) << c.text;
    EXPECT_EQ(+date.month, +c.expected.month) << c.text;
    EXPECT_EQ(+date.day, +c.expected.day) << c.text;
  }
}

TEST_F(EraDatesTest, ADateShownIsADateAccepted) {
  FixedClock today("2024-06-01 12:00");
  for (AddressDate date : {AddressDate{1989, 1, 7}, AddressDate{1989, 1, 8}, AddressDate{1850, 2, 3},
                           AddressDate{2024, 6, 1}}) {
    AddressDate back{};
    ASSERT_EQ(ParseDateText(Birthday(date).c_str(), &back), 1) << Birthday(date);
    EXPECT_EQ(+back.year, +date.year);
    EXPECT_EQ(+back.day, +date.day);
  }
}

}  // namespace

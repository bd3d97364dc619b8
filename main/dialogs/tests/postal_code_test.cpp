// A postal code is seven digits, plain or 3-4 with a hyphen, in half- or full-width
// characters; eight digits, a misplaced hyphen and other characters are refused.
#include <gtest/gtest.h>

#include "main/dialogs/postal_code.h"

namespace {

TEST(PostalCode, SevenDigitsPlainOrAfterTheThirdHyphenated) {
  struct Case {
    const char* typed;
    PostalCodeCheck check;
    const char* stored;
  };
  const Case cases[] = {
      {"123-4567", PostalCodeCheck::kValid, "123-4567"},
      {"1234567", PostalCodeCheck::kValid, "1234567"},
      {"１２３－４５６７", PostalCodeCheck::kValid, "123-4567"},
      {"１２３４５６７", PostalCodeCheck::kValid, "1234567"},
      {"", PostalCodeCheck::kValid, ""},
      {"12345678", PostalCodeCheck::kBadFormat, nullptr},
      {"１２３４５６７８", PostalCodeCheck::kBadFormat, nullptr},
      {"12-34567", PostalCodeCheck::kBadFormat, nullptr},
      {"1234-567", PostalCodeCheck::kBadFormat, nullptr},
      {"123-45-67", PostalCodeCheck::kBadFormat, nullptr},
      {"123456", PostalCodeCheck::kBadFormat, nullptr},
      {"123-456A", PostalCodeCheck::kBadCharacter, nullptr},
      {"123-456あ", PostalCodeCheck::kBadCharacter, nullptr},
      {"〒1234567", PostalCodeCheck::kBadFormat, nullptr},
  };
  for (const Case& c : cases) {
    std::string stored = "unchanged";
    EXPECT_EQ(CheckPostalCode(c.typed, &stored), c.check) << c.typed;
    if (c.stored != nullptr) {
      EXPECT_EQ(stored, c.stored) << c.typed;
    }
  }
}

}  // namespace

// One postal-code rule for the entry pages, the sender pages, list-edit cells and the printed
// boxes: what a typed code becomes, whether it may be stored, and what the boxes print.
#include <gtest/gtest.h>

#include <string>

#include "util/records/postal_code.h"

namespace {

// The entry pages' rule is the one kept. The list-edit cells used to drop every blank and
// everything after the first character that is no digit, and the entry pages used to keep a
// code of blanks as it was.
TEST(PostalCode, ATypedCodeIsRewrittenOnlyWhenItHoldsDigitsAndHyphens) {
  const struct {
    const char* typed;
    const char* normal;
  } cases[] = {
      {"1234567", "123-4567"},
      {"12-34567", "123-4567"},
      {" 123-4567 ", "123-4567"},
      {"123", "123"},
      {"1234", "123-4"},
      {"", ""},
      {"--", ""},
      {"   ", ""},                       // entry pages: "   "
      {"12a45", "12a45"},                // cells: "12"
      {"1234abc", "1234abc"},            // cells: "123-4"
      {"12a-4567", "12a-4567"},          // cells: "12"
      {"123 4567", "123 4567"},          // cells: "123-4567"
      {"１２３４５６７", "１２３４５６７"},  // cells: ""
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizePostalCode(c.typed), c.normal) << c.typed;
}

// The work page used to check the characters before the length, so "12a45" was refused as an
// invalid character there and as a wrong shape on the home page: the length comes first now.
TEST(PostalCode, OnlyThreeDigitsAHyphenAndFourDigitsOrNothingMayBeStored) {
  const struct {
    const char* code;
    PostalCodeFault fault;
  } cases[] = {
      {"", PostalCodeFault::kNone},          {"123-4567", PostalCodeFault::kNone},
      {"123-4", PostalCodeFault::kShape},     {"12a45", PostalCodeFault::kShape},
      {"1234567", PostalCodeFault::kShape},   {"12a-4567", PostalCodeFault::kCharacter},
      {"123 4567", PostalCodeFault::kCharacter}, {"6OO-8001", PostalCodeFault::kCharacter},
      {"1234-567", PostalCodeFault::kShape},  {"123-45-7", PostalCodeFault::kShape},
      {"12345678", PostalCodeFault::kShape},  {"--------", PostalCodeFault::kShape},
      {"123456789", PostalCodeFault::kShape},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckPostalCode(c.code), c.fault) << c.code;
}

// The boxes print a code that normalises to a whole code; the printer used to take only
// "ddd-dddd" and seven digits as they stood and printed any other text one character a cell.
TEST(PostalCode, TheBoxesPrintWhatNormalisesToAWholeCode) {
  const struct {
    const char* code;  // the half-width copy the printer reads
    const char* printed;
  } cases[] = {
      {"100-0013", "100-0013"},
      {"1000013", "100-0013"},
      {"10-00013", "100-0013"},   // printer: one character a cell
      {" 100-0013", "100-0013"},  // printer: one character a cell
      {"1000-013", "100-0013"},   // printer: one character a cell
      {"100-001", ""},
      {"100-00134", ""},
      {"1000AAA", ""},
      {"", ""},
      {"12-34", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedPostalCode(c.code), c.printed) << c.code;
}

}  // namespace

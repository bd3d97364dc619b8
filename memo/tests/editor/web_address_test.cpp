// Web addresses around a clicked word: the run of address characters, from its scheme to the
// first character outside the set, never half of a double-byte character.
#include "memo/editor/web_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Found(std::string_view text, LONG start, LONG end) {
  auto range = FindWebAddress(text, start, end);
  return range ? std::string(text.substr(size_t(range->start), size_t(range->end - range->start))) : "(none)";
}

TEST(WebAddressTest, TheAddressRunsFromItsSchemeToTheFirstCharacterOutsideTheSet) {
  struct Case {
    const char* text;
    LONG start, end;
    const char* found;
  };
  const Case cases[] = {
      {"see http://example.jp/a.html now", 12, 19, "http://example.jp/a.html"},
      {"xhttps://example.jp", 10, 10, "https://example.jp"},
      {"MAILTO:taro@example.jp", 0, 6, "MAILTO:taro@example.jp"},
      {"http://a.jp/~user/x-y", 8, 8, "http://a.jp/~user/x"},
      {"http://a.jp?q", 3, 3, "http://a.jp"},
      {"http://", 2, 2, "(none)"},
      {"ftp://a.jp", 3, 3, "(none)"},
      {"example.jp", 3, 3, "(none)"},
      {"", 0, 0, "(none)"},
      {"abc", 2, 9, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.text, c.start, c.end), c.found) << c.text;
}

TEST(WebAddressTest, TrailBytesThatLookLikeLettersAreNoPartOfTheRun) {
  // "ア" is 0x83 0x41 and "h" may trail a lead byte too: neither joins the address.
  std::string text = "\x83\x41http://a.jp";
  EXPECT_EQ(Found(text, 5, 5), "http://a.jp");
  std::string hidden = "\x83http://a.jp";  // 0x83 0x68 is one character, not an 'h'
  EXPECT_EQ(Found(hidden, 6, 6), "(none)");
  std::string upper = "\x83\x48TTP://a.jp";  // 0x83 0x48 is one character, not an 'H'
  EXPECT_EQ(Found(upper, 6, 6), "(none)");
}

}  // namespace

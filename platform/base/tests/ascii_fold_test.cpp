#include "platform/base/ascii_fold.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiFold, OnlySingleByteLettersFold) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Software", "SOFTWARE", true},
      {"VRN2000.INI", "vrn2000.ini", true},
      {"ア", "ヂ", false},        // 0x83 0x41 and 0x83 0x61
      {"Ａ", "ａ", false},        // full-width letters are not ASCII: 0x82 0x60 and 0x82 0x81
      {"ｱ", "ｱ", true},           // a half-width kana is one byte
      {"祝日1", "祝日1", true},
      {"abc", "abcd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " " << c.b;
  EXPECT_EQ(FoldAsciiCase("宛名ABC"), "宛名abc");
}

TEST(AsciiFold, ABackslashInsideADoubleByteCharacterIsNoSeparator) {
  std::string_view path = "ソフト\\表\\x";  // "ソ" and "表" end in 0x5C
  ASSERT_EQ(path[1], '\\');
  size_t first = FindBackslash(path, 0);
  ASSERT_EQ(first, 6u);
  size_t second = FindBackslash(path, first + 1);
  EXPECT_EQ(second, 9u);
  EXPECT_EQ(FindBackslash(path, second + 1), std::string_view::npos);
  EXPECT_EQ(FindBackslash("表", 0), std::string_view::npos);
}

}  // namespace

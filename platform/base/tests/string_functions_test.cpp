/*
 * Checks the lstr functions on code page 932 text, where a character takes one or two bytes and a
 * trail byte can equal an ASCII letter or a backslash. Lengths and limits count bytes, yet a
 * limited copy never splits a character and comparisons never fold a trail byte. Null arguments
 * are covered for each function except the limited copy. The case-blind comparison is also held
 * against CharUpperA, so the two must agree on what counts as a letter.
 */
#include "platform/base/string_functions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/char_case.h"

namespace {

// Reduces a comparison result to -1, 0 or 1, because the tests rely on its sign and not its size:
// -5 gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(StringFunctions, LengthCopyAndAppendWorkInBytes) {
  EXPECT_EQ(lstrlenA("表示"), 4);
  EXPECT_EQ(lstrlenA(""), 0);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  char buffer[32] = "xxxxxxxxxxxxxxxxxxxxxxx";
  EXPECT_EQ(lstrcpyA(buffer, "予定"), buffer);
  EXPECT_STREQ(buffer, "予定");
  EXPECT_EQ(lstrcatA(buffer, "表\\"), buffer);
  EXPECT_STREQ(buffer, "予定表\\");
  EXPECT_EQ(lstrcpyA(nullptr, "a"), nullptr);
  EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
  // The null calls above failed without touching the buffer, so the earlier text is still there.
  EXPECT_STREQ(buffer, "予定表\\");
}

TEST(StringFunctions, CopyWithLimitKeepsAtMostSizeMinusOneBytesAndWholeCharacters) {
  struct Case {
    const char* source;
    int size;
    const char* expected;
  };
  const Case cases[] = {
      {"abcdef", 4, "abc"},
      {"abc", 10, "abc"},
      {"abc", 1, ""},
      {"表示", 5, "表示"},
      {"表示", 4, "表"},  // 3 bytes allowed: the second character does not fit whole
      {"表示", 3, "表"},
      {"表示", 2, ""},
      {"aｱ表", 3, "aｱ"},
      {"a\x95", 5, "a\x95"},  // a lead byte ending the source is copied as it stands
  };
  for (const Case& c : cases) {
    char buffer[16];
    // The filler makes a stray write visible: buffer[c.size] is the first byte past the limit and
    // must still be "#". The largest size used is 10, within the 16 bytes.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(lstrcpynA(buffer, c.source, c.size), buffer);
    EXPECT_STREQ(buffer, c.expected) << c.source << " " << c.size;
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the size";
  }
  char untouched[4] = "xyz";
  // With size 0 there is no room even for the NUL, so nothing is written.
  EXPECT_EQ(lstrcpynA(untouched, "abc", 0), untouched);
  EXPECT_STREQ(untouched, "xyz");
}

TEST(StringFunctions, CopyWithLimitReadsNoMoreOfTheSourceThanItMayCopy) {
  // A full fixed field with no NUL: only size - 1 bytes of it may be read.
  char field[4] = {'a', 'b', 'c', 'd'};
  char buffer[8];
  // Size 5 allows four bytes and a NUL, which uses up the field exactly; looking for a terminator
  // at field[4] would read past the array.
  lstrcpynA(buffer, field, 5);
  EXPECT_STREQ(buffer, "abcd");
}

TEST(StringFunctions, CompareOrdersByCharacterCode) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
    int signIgnoringCase;
  };
  // In "a_" and "aB" the order turns on folding: "_" is 0x5F, above "B" (0x42) but below "b"
  // (0x62).
  const Case cases[] = {
      {"abc", "abc", 0, 0},
      {"abc", "abd", -1, -1},
      {"abc", "ab", 1, 1},
      {"ABC", "abc", -1, 0},
      {"a_", "aB", 1, -1},      // folding goes to lower case, so "_" sorts after letters
      {"ｱ", "ア", -1, -1},      // single bytes before double-byte characters
      {"z", "ｱ", -1, -1},
      {"ア", "ヂ", -1, -1},     // 0x8341 and 0x8361: trail bytes are not folded
      {"Ｂ", "ｂ", -1, -1},     // full-width letters are not folded
      {"表", "表\\", -1, -1},
      {"", "a", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(lstrcmpA(c.a, c.b)), c.sign) << c.a << " " << c.b;
    // Swapping the arguments must flip the sign, or a sort using the function would be
    // inconsistent.
    EXPECT_EQ(Sign(lstrcmpA(c.b, c.a)), -c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Sign(lstrcmpiA(c.a, c.b)), c.signIgnoringCase) << c.a << " " << c.b;
    EXPECT_EQ(Sign(lstrcmpiA(c.b, c.a)), -c.signIgnoringCase) << c.a << " " << c.b;
  }
}

TEST(StringFunctions, CompareIgnoringCaseAgreesWithUpperCasing) {
  // ヂ is 0x83 0x61, and its trail byte is the code of "a". Folding byte by byte would turn it into
  // another character, while the real letter after it must still fold.
  const char* texts[] = {"abc", "ABC", "aBc", "ヂa", "ヂA", "アa", "表x", "表X", "ａ"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      std::string upperA = a;
      std::string upperB = b;
      // CharUpperA changes the text in place, hence the copies made for each pair.
      CharUpperA(upperA.data());
      CharUpperA(upperB.data());
      EXPECT_EQ(lstrcmpiA(a, b) == 0, upperA == upperB) << a << " " << b;
    }
  }
}

TEST(StringFunctions, NullSortsBeforeEveryText) {
  EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
  EXPECT_LT(lstrcmpA(nullptr, ""), 0);
  EXPECT_GT(lstrcmpA("", nullptr), 0);
  EXPECT_LT(lstrcmpiA(nullptr, "a"), 0);
  EXPECT_EQ(lstrcmpiA(nullptr, nullptr), 0);
}

}  // namespace

#include "platform/base/mbstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }
int Sign(int v) { return (v > 0) - (v < 0); }

// 表 is 0x95 0x5C: its trail byte looks like a backslash.
constexpr char kPath[] = "予定表\\a表";

TEST(MbString, ByteTests) {
  EXPECT_EQ(_ismbblead(0x95), -1);
  EXPECT_EQ(_ismbblead(0xA1), 0);
  EXPECT_EQ(_ismbblead(0x195), 0);
  EXPECT_EQ(_ismbbtrail(0x5C), -1);
  EXPECT_EQ(_ismbbtrail(0x7F), 0);
  EXPECT_EQ(_ismbbtrail(0x3F), 0);
}

TEST(MbString, LeadAndTrailByPosition) {
  // Bytes: 0x97 0x5C 0x92 0xE8 0x95 0x5C '\\' 'a' 0x95 0x5C
  ASSERT_EQ(strlen(kPath), 10u);
  struct Case {
    int position;
    int lead;
    int trail;
  };
  const Case cases[] = {{0, -1, 0}, {1, 0, -1}, {2, -1, 0}, {3, 0, -1}, {4, -1, 0},
                        {5, 0, -1}, {6, 0, 0},  {7, 0, 0},  {8, -1, 0}, {9, 0, -1},
                        {10, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(_ismbslead(U(kPath), U(kPath) + c.position), c.lead) << c.position;
    EXPECT_EQ(_ismbstrail(U(kPath), U(kPath) + c.position), c.trail) << c.position;
  }
  // A position past the terminating NUL is neither.
  const char shortText[] = "a\0\x95\x5C";
  EXPECT_EQ(_ismbslead(U(shortText), U(shortText) + 2), 0);
  EXPECT_EQ(_ismbstrail(U(shortText), U(shortText) + 3), 0);
  // A lead byte that ends the text is still a lead byte, and the NUL is no trail byte.
  const char lone[] = "a\x95";
  EXPECT_EQ(_ismbslead(U(lone), U(lone) + 1), -1);
  EXPECT_EQ(_ismbstrail(U(lone), U(lone) + 2), 0);
}

TEST(MbString, Stepping) {
  EXPECT_EQ(_mbclen(U("表")), 2u);
  EXPECT_EQ(_mbclen(U("ｱ")), 1u);
  EXPECT_EQ(_mbclen(U("\x95")), 1u);
  EXPECT_EQ(_mbsinc(U(kPath)), U(kPath) + 2);
  EXPECT_EQ(_mbsinc(U(kPath) + 6), U(kPath) + 7);
  EXPECT_EQ(_mbsinc(U(kPath) + 10), U(kPath) + 10);
  EXPECT_EQ(_mbsdec(U(kPath), U(kPath) + 6), U(kPath) + 4);
  EXPECT_EQ(_mbsdec(U(kPath), U(kPath) + 10), U(kPath) + 8);
  EXPECT_EQ(_mbsdec(U(kPath), U(kPath)), nullptr);
  EXPECT_EQ(_mbsnextc(U("表")), 0x955Cu);
  EXPECT_EQ(_mbsnextc(U("ｱ")), 0xB1u);
  EXPECT_EQ(_mbsnextc(U("\x95")), 0x95u);
  EXPECT_EQ(_mbslen(U(kPath)), 6u);
  EXPECT_EQ(_mbslen(U("aｱ\x95")), 3u);
  EXPECT_EQ(_mbslen(U("")), 0u);
}

TEST(MbString, SearchesNeverStartOnATrailByte) {
  const unsigned char* path = U(kPath);
  EXPECT_EQ(_mbschr(path, '\\'), path + 6);
  EXPECT_EQ(_mbsrchr(path, '\\'), path + 6);
  EXPECT_EQ(_mbschr(path, 0x955C), path + 4);
  EXPECT_EQ(_mbsrchr(path, 0x955C), path + 8);
  EXPECT_EQ(_mbschr(path, 0), path + 10);
  EXPECT_EQ(_mbschr(U("表"), '\\'), nullptr);
  EXPECT_EQ(_mbsrchr(U("表"), '\\'), nullptr);
  // ヂ is 0x83 0x61: its trail byte is no "a".
  EXPECT_EQ(_mbschr(U("ヂ"), 'a'), nullptr);
  EXPECT_EQ(_mbsstr(path, U("\\a")), path + 6);
  const char tableAndSeparator[] = "表\\";
  EXPECT_EQ(_mbsstr(U(tableAndSeparator), U("\\")), U(tableAndSeparator) + 2);
  EXPECT_EQ(_mbsstr(U("ヂ"), U("a")), nullptr);
  const char text[] = "ab表";
  EXPECT_EQ(_mbsstr(U(text), U("表")), U(text) + 2);
  EXPECT_EQ(_mbsstr(U(text), U("")), U(text));
  EXPECT_EQ(_mbsstr(U(text), U("x")), nullptr);
}

TEST(MbString, CharacterCountCopyFillsAndNeverLeavesALoneLeadByte) {
  unsigned char buffer[8];
  memset(buffer, '#', sizeof buffer);
  _mbsncpy(buffer, U("表示ab"), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "表示a#");
  memset(buffer, '#', sizeof buffer);
  _mbsncpy(buffer, U("ｱ"), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), std::string("\xB1\0\0#", 4));
  memset(buffer, '#', sizeof buffer);
  _mbsncpy(buffer, U("a\x95"), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), std::string("a\0\0#", 4));
}

TEST(MbString, ByteCountCopyNeverCutsACharacter) {
  struct Case {
    const char* source;
    size_t count;
    std::string expected;
  };
  const Case cases[] = {
      {"表示", 4, "表示"},
      {"表示", 3, std::string("表\0", 3)},
      {"表示", 1, std::string("\0", 1)},
      {"ab", 4, std::string("ab\0\0", 4)},
      {"a\x95", 3, std::string("a\0\0", 3)},
      {"aｱ", 2, "aｱ"},
  };
  for (const Case& c : cases) {
    unsigned char buffer[8];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(_mbsnbcpy(buffer, U(c.source), c.count), buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), c.count), c.expected) << c.source;
    EXPECT_EQ(buffer[c.count], '#');
  }
}

TEST(MbString, ComparisonsUseCharacterCodes) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
    int signIgnoringCase;
  };
  const Case cases[] = {
      {"abc", "abc", 0, 0},   {"ABC", "abc", -1, 0}, {"ｱ", "ア", -1, -1},
      {"ア", "ヂ", -1, -1},   {"表", "表a", -1, -1}, {"あいう", "あいえ", -1, -1},
      {"ヂA", "ヂa", -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(_mbscmp(U(c.a), U(c.b))), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Sign(_mbscmp(U(c.b), U(c.a))), -c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Sign(_mbsicmp(U(c.a), U(c.b))), c.signIgnoringCase) << c.a << " " << c.b;
  }
  EXPECT_EQ(_mbsnbcmp(U("あいう"), U("あいえ"), 4), 0);
  EXPECT_LT(_mbsnbcmp(U("あいう"), U("あいえ"), 5), 0);
  EXPECT_EQ(_mbsnbicmp(U("ABx"), U("aby"), 2), 0);
  EXPECT_GT(_mbsnbicmp(U("ABz"), U("aby"), 3), 0);
}

TEST(MbString, UpperAndLowerCaseChangeOnlyAsciiLetters) {
  unsigned char text[] = "ヂaｂ";
  EXPECT_EQ(_mbsupr(text), text);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "ヂAｂ");
  _mbslwr(text);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "ヂaｂ");
}

}  // namespace

/*
 * Checks how bytes of code page 932 are classed as lead, trail or half-width kana, and how
 * CharNextA and CharPrevA step over whole characters. The literals must be stored in that code
 * page, since the offsets count its bytes.
 */
#include "platform/base/cp932.h"

#include <gtest/gtest.h>

#include "platform/base/last_error.h"

namespace {

TEST(Cp932, LeadBytesAreExactlyTheTwoRanges) {
  struct Case {
    unsigned byte;
    bool lead;
  };
  const Case cases[] = {
      {0x00, false}, {0x5C, false}, {0x7F, false}, {0x80, false}, {0x81, true},
      {0x9F, true},  {0xA0, false}, {0xA1, false}, {0xDF, false}, {0xE0, true},
      {0xFC, true},  {0xFD, false}, {0xFF, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDBCSLeadByte(BYTE(c.byte)), c.lead ? TRUE : FALSE) << std::hex << c.byte;
    EXPECT_EQ(IsDBCSLeadByteEx(932, BYTE(c.byte)), c.lead ? TRUE : FALSE) << std::hex << c.byte;
  }
  // Every double-byte character of a Japanese literal starts with a lead byte.
  const char text[] = "表示漢字ソフト";
  // Steps by two because the text holds only double-byte characters; the -1 leaves out the closing
  // NUL.
  for (size_t i = 0; i < sizeof text - 1; i += 2) EXPECT_TRUE(IsDBCSLeadByte(BYTE(text[i]))) << i;
}

TEST(Cp932, LeadByteTestKnowsOnlyCodePage932AndItsAliases) {
  EXPECT_TRUE(IsDBCSLeadByteEx(CP_ACP, 0x95));
  EXPECT_TRUE(IsDBCSLeadByteEx(CP_OEMCP, 0x95));
  // Clears the last error so that the code read below must come from the refused call.
  SetLastError(0);
  EXPECT_FALSE(IsDBCSLeadByteEx(CP_UTF8, 0x95));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(IsDBCSLeadByteEx(1252, 0x95));
  EXPECT_EQ(GetACP(), 932u);
}

TEST(Cp932, TrailAndHalfWidthKanaRanges) {
  EXPECT_FALSE(IsCp932TrailByte(0x3F));
  EXPECT_TRUE(IsCp932TrailByte(0x40));
  EXPECT_TRUE(IsCp932TrailByte(0x5C));
  EXPECT_TRUE(IsCp932TrailByte(0x7E));
  // 0x7F is a gap inside the trail range, so a plain check from 0x40 to 0xFC would be wrong.
  EXPECT_FALSE(IsCp932TrailByte(0x7F));
  EXPECT_TRUE(IsCp932TrailByte(0x80));
  EXPECT_TRUE(IsCp932TrailByte(0xFC));
  EXPECT_FALSE(IsCp932TrailByte(0xFD));
  EXPECT_FALSE(IsHalfWidthKana(0xA0));
  EXPECT_TRUE(IsHalfWidthKana(0xA1));
  EXPECT_TRUE(IsHalfWidthKana(0xDF));
  EXPECT_FALSE(IsHalfWidthKana(0xE0));
}

TEST(Cp932, CharNextStepsOverWholeCharactersAndStopsAtTheEnd) {
  const char text[] = "表\\ｱa";  // 0x95 0x5C, backslash, half-width kana, letter
  // Confirms the stored bytes before offsets are trusted. The literal is split before "a" because
  // a hex escape would otherwise take that letter as a further digit.
  ASSERT_STREQ(text, "\x95\x5C\\\xB1" "a");
  const char* p = text;
  p = CharNextA(p);
  EXPECT_EQ(p, text + 2);
  p = CharNextA(p);
  EXPECT_EQ(p, text + 3);
  p = CharNextA(p);
  EXPECT_EQ(p, text + 4);
  p = CharNextA(p);
  EXPECT_EQ(p, text + 5);
  EXPECT_EQ(CharNextA(p), p);
  // A lead byte that ends the text does not take the NUL as its trail byte.
  const char lone[] = "a\x95";
  EXPECT_EQ(CharNextA(lone + 1), lone + 2);
  EXPECT_EQ(CharNextA(nullptr), nullptr);
}

TEST(Cp932, CharPrevFindsCharacterStartsCountingFromTheStart) {
  // 亜 is 0x88 0x9F: its trail byte lies in the lead-byte range.
  const char text[] = "表\\亜亜ｱ";
  ASSERT_STREQ(text, "\x95\x5C\\\x88\x9F\x88\x9F\xB1");
  struct Case {
    int current;
    int previous;
  };
  // Stepping back from 7 must give 5. The byte before it, 0x9F, could itself be a lead byte, so
  // only counting from the start shows that it ends the 亜 at 5. Offset 1 lies inside 表 and gives
  // 0.
  const Case cases[] = {{8, 7}, {7, 5}, {5, 3}, {3, 2}, {2, 0}, {1, 0}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CharPrevA(text, text + c.current), text + c.previous) << c.current;
  }
  EXPECT_EQ(CharPrevA(nullptr, text), nullptr);
}

}  // namespace

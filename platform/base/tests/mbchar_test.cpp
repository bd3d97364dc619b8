#include "platform/base/mbchar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The code of the first character of a literal.
unsigned Code(const char* s) {
  auto b = reinterpret_cast<const unsigned char*>(s);
  return b[1] != 0 && ((b[0] >= 0x81 && b[0] <= 0x9F) || b[0] >= 0xE0) ? (b[0] << 8 | b[1]) : b[0];
}

TEST(MbChar, HiraganaAndKatakana) {
  struct Case {
    const char* katakana;
    const char* hiragana;
  };
  const Case cases[] = {{"ァ", "ぁ"}, {"ア", "あ"}, {"ガ", "が"}, {"ミ", "み"},
                        {"ム", "む"}, {"パ", "ぱ"}, {"ヲ", "を"}, {"ン", "ん"}};
  for (const Case& c : cases) {
    EXPECT_EQ(_mbctohira(Code(c.katakana)), Code(c.hiragana)) << c.katakana;
    EXPECT_EQ(_mbctokata(Code(c.hiragana)), Code(c.katakana)) << c.hiragana;
    EXPECT_TRUE(_ismbckata(Code(c.katakana)));
    EXPECT_TRUE(_ismbchira(Code(c.hiragana)));
    EXPECT_FALSE(_ismbchira(Code(c.katakana)));
  }
  // Characters outside the ranges are returned unchanged; ヴ and ヶ have no hiragana here.
  for (const char* other : {"ヴ", "ヶ", "漢", "ー", "a", "ｱ"}) {
    EXPECT_EQ(_mbctohira(Code(other)), Code(other)) << other;
    EXPECT_EQ(_mbctokata(Code(other)), Code(other)) << other;
  }
  EXPECT_TRUE(_ismbckata(Code("ヶ")));
  EXPECT_FALSE(_ismbckata(0x837F));
  // Every katakana from ァ to ン turns into hiragana and back.
  for (unsigned c = 0x8340; c <= 0x8393; ++c) {
    if (c == 0x837F) continue;
    EXPECT_TRUE(_ismbchira(_mbctohira(c))) << std::hex << c;
    EXPECT_EQ(_mbctokata(_mbctohira(c)), c) << std::hex << c;
  }
}

TEST(MbChar, EverySingleByteCharacterRoundTripsThroughItsFullWidthForm) {
  for (unsigned b = 0x20; b <= 0xDF; ++b) {
    if (b > 0x7E && b < 0xA1) continue;
    unsigned full = _mbbtombc(b);
    EXPECT_GT(full, 0xFFu) << std::hex << b;
    EXPECT_EQ(_mbctombb(full), b) << std::hex << b;
  }
  for (unsigned b : {0x00u, 0x1Fu, 0x7Fu, 0x80u, 0xA0u, 0xE0u, 0xFFu}) EXPECT_EQ(_mbbtombc(b), b);
}

TEST(MbChar, FullWidthToSingleByte) {
  struct Case {
    const char* full;
    const char* single;
  };
  const Case cases[] = {
      {"Ａ", "A"}, {"ｚ", "z"}, {"０", "0"}, {"　", " "}, {"－", "-"},  {"￥", "\\"},
      {"ア", "ｱ"}, {"あ", "ｱ"}, {"ガ", "ｶ"}, {"が", "ｶ"}, {"パ", "ﾊ"},  {"ぽ", "ﾎ"},
      {"ヴ", "ｳ"}, {"ッ", "ｯ"}, {"ー", "ｰ"}, {"。", "｡"}, {"・", "･"}, {"゛", "ﾞ"},
  };
  for (const Case& c : cases) EXPECT_EQ(_mbctombb(Code(c.full)), Code(c.single)) << c.full;
  for (const char* none : {"漢", "ヵ", "ゐ", "①"}) EXPECT_EQ(_mbctombb(Code(none)), Code(none));
  EXPECT_EQ(_mbbtombc(Code("ｶ")), Code("カ"));
  EXPECT_EQ(_mbbtombc(Code("ﾞ")), Code("゛"));
  EXPECT_EQ(_mbbtombc(Code("~")), Code("￣"));
}

TEST(MbChar, CharacterClasses) {
  EXPECT_TRUE(_ismbcdigit('7'));
  EXPECT_TRUE(_ismbcdigit(Code("９")));
  EXPECT_FALSE(_ismbcdigit(Code("九")));
  EXPECT_TRUE(_ismbcalpha('q'));
  EXPECT_TRUE(_ismbcalpha(Code("Ｑ")));
  EXPECT_TRUE(_ismbcalpha(Code("ｑ")));
  EXPECT_FALSE(_ismbcalpha(Code("ア")));
  EXPECT_TRUE(_ismbcspace(' '));
  EXPECT_TRUE(_ismbcspace('\t'));
  EXPECT_TRUE(_ismbcspace(Code("　")));
  EXPECT_FALSE(_ismbcspace(Code("ｱ")));
}

TEST(MbChar, JisCodes) {
  struct Case {
    const char* character;
    unsigned jis;
  };
  // Row 1 cell 1, the first kanji, a katakana with the gap below 0x7F, the last rows.
  const Case cases[] = {{"　", 0x2121}, {"亜", 0x3021}, {"ム", 0x2560}, {"ミ", 0x255F},
                        {"表", 0x493D}, {"漢", 0x3441}, {"熙", 0x7426}, {"ヶ", 0x2576}};
  for (const Case& c : cases) {
    EXPECT_EQ(_mbcjmstojis(Code(c.character)), c.jis) << c.character;
    EXPECT_EQ(_mbcjistojms(c.jis), Code(c.character)) << c.character;
  }
  EXPECT_EQ(_mbcjmstojis('A'), 0u);
  EXPECT_EQ(_mbcjmstojis(0x8120), 0u);   // not a trail byte
  EXPECT_EQ(_mbcjmstojis(0xF040), 0u);   // beyond JIS X 0208
  EXPECT_EQ(_mbcjistojms(0x2120), 0u);
  EXPECT_EQ(_mbcjistojms(0x7F21), 0u);
  // Every JIS X 0208 position maps to code page 932 and back.
  for (unsigned high = 0x21; high <= 0x7E; ++high) {
    for (unsigned low = 0x21; low <= 0x7E; ++low) {
      unsigned jis = high << 8 | low;
      ASSERT_EQ(_mbcjmstojis(_mbcjistojms(jis)), jis) << std::hex << jis;
    }
  }
}

}  // namespace

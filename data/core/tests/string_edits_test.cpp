// The width, kanji-numeral and dash conversions of strings, on the texts the address renderers
// print.
#include <gtest/gtest.h>

#include <string>

#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"

namespace {

struct InPlaceCase {
  void (*convert)(std::string&);
  const char* name;
  std::string text;
  std::string expected;
};

TEST(StringEdits, InPlaceConversions) {
  const InPlaceCase cases[] = {
      {DigitsToKanji, "kanji", "１-2", "一-二"},
      {DigitsToKanji, "kanji", "2-10", "二-一〇"},
      {DigitsToKanji, "kanji", "港区芝公園４丁目２－８", "港区芝公園四丁目二－八"},
      {DigitsToKanji, "kanji", "", ""},
      {HyphenToNo, "dash", "3-5－7", "3の5の7"},
      {HyphenToNo, "dash", "一－二", "一の二"},
      {HyphenToNo, "dash", "ー長音", "ー長音"},
      {ToHalfWidthSpaces, "space", "東京都　港区", "東京都 港区"},
      {FullWidthMinusToHyphen, "minus", "１２３－４５６７", "１２３-４５６７"},
      // A trail byte that looks like a digit or a dash is part of its character.
      {DigitsToKanji, "kanji", "ソ1", "ソ一"},
      {HyphenToNo, "dash", "\x83\x2d", "\x83\x2d"},
  };
  for (const InPlaceCase& c : cases) {
    std::string text = c.text;
    c.convert(text);
    EXPECT_EQ(text, c.expected) << c.name << ": " << c.text;
  }
}

TEST(StringEdits, KanjiNumeralsMakeHalfWidthDigitsOneByteLonger) {
  std::string text = "１-2";
  const size_t before = text.size();
  DigitsToKanji(text);
  EXPECT_EQ(text.size(), before + 1);
}

TEST(StringEdits, WidthConversions) {
  EXPECT_EQ(NarrowAlphanumerics("ＡＢ１２　ガ"), "AB12　ｶﾞ");
  EXPECT_EQ(NarrowAlphanumerics("パン、漢字！"), "ﾊﾟﾝ、漢字！");
  EXPECT_EQ(WidenAlphanumerics("a-1"), "ａ-１");
  EXPECT_EQ(WidenAlphanumerics("ｶ 9"), "ｶ ９");
  EXPECT_EQ(NormalizeToHalfWidth("ｶﾞｲﾄﾞ"), "ｶｲﾄ");
  EXPECT_EQ(NormalizeToHalfWidth("ガイド"), "ｶｲﾄ");
  EXPECT_EQ(NormalizeToHalfWidth("ＡＢ漢"), "AB漢");
  EXPECT_EQ(NarrowAlphanumerics("ＡＢＣＤ", 4), "AB");
  // Kana without a half-width letter of their own keep their width, as addresses write them.
  EXPECT_EQ(NarrowAlphanumerics("霞ヶ関１"), "霞ヶ関1");
  EXPECT_EQ(WidenAlphanumerics(std::string("ab\0cd", 5)), "ａｂ");
}

TEST(StringEdits, CountsAndPairs) {
  EXPECT_EQ(CountDBCSChars("東京都 港区1-2"), 5);
  EXPECT_EQ(CountDBCSChars("abc"), 0);
  EXPECT_EQ(CountDBCSChars("\x93"), 0);  // a lead byte cut off at the end is no character
  EXPECT_TRUE(IsDBCSPair("東"));
  EXPECT_FALSE(IsDBCSPair("ab"));
  EXPECT_FALSE(IsDBCSPair("\x81\x20"));
}

}  // namespace

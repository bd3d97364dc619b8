#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/kana_width.h"
#include "data/core/name_compare.h"
#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"
#include "data/core/text_lines.h"

namespace {

using Converter = char* (*)(const char*, size_t, char*, size_t);

std::string Convert(Converter convert, const std::string& text, size_t limit = 256) {
  char out[256];
  convert(text.c_str(), limit, out, sizeof out);
  return out;
}

struct ConversionRow {
  const char* name;
  Converter convert;
  const char* from;
  const char* to;
};

const ConversionRow kConversions[] = {
    {"full width of ｶﾞｷﾞｸ", ToFullWidthKana, "ｶﾞｷﾞｸ", "ガギク"},
    {"full width of ﾊﾟ", ToFullWidthKana, "ﾊﾟ", "パ"},
    {"full width of ｳﾞ", ToFullWidthKana, "ｳﾞ", "ヴ"},
    {"full width of ASCII", ToFullWidthKana, "A1 z!", "Ａ１　ｚ！"},
    {"mark after a kana that takes none", ToFullWidthKana, "ｱﾞﾏﾟ", "ア゛マ゜"},
    {"half width of ガ", ToHalfWidthString, "ガ", "ｶ\xDE"},
    {"half width of パ", ToHalfWidthString, "パ", "ﾊ\xDF"},
    {"half width of 漢", ToHalfWidthString, "漢", "漢"},
    {"half width of hiragana", ToHalfWidthString, "がっこう。", "ｶﾞｯｺｳ｡"},
    {"half width of ヴ", ToHalfWidthString, "ヴ", "ｳﾞ"},
    {"half width of letters", ToHalfWidthString, "ＡＢＣ　ａｂｃ", "ABC abc"},
    {"half kana to katakana keeps ASCII", HalfKanaToKatakana, "Aｶﾞ1", "Aガ1"},
    {"katakana to half kana only", KatakanaToHalfKana, "カがＡ", "ｶがＡ"},
    {"hiragana to half kana only", HiraganaToHalfKana, "カがＡ", "カｶﾞＡ"},
    {"half kana to hiragana", HalfKanaToHiraganaString, "ｶﾞｯｺｳﾊﾟA", "がっこうぱA"},
    {"half kana ｳﾞ to hiragana", HalfKanaToHiraganaString, "ｳﾞ", "う゛"},
    {"katakana to hiragana", ToHiragana, "カタカナとA", "かたかなとA"},
    {"hiragana to katakana", ToKatakana, "ひらがなとA", "ヒラガナトA"},
};

TEST(JapaneseText, Conversions) {
  for (const ConversionRow& row : kConversions) {
    EXPECT_EQ(Convert(row.convert, row.from), row.to) << row.name;
  }
}

TEST(JapaneseText, EverySingleByteSurvivesTheWidthRoundTrip) {
  for (int byte = 1; byte < 256; ++byte) {
    const char text[2] = {static_cast<char>(byte), '\0'};
    std::string wide = Convert(ToFullWidthKana, text);
    bool hasFullWidth = (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
    EXPECT_EQ(wide.size(), hasFullWidth ? 2u : 1u) << byte;
    EXPECT_EQ(Convert(ToHalfWidthString, wide), std::string(text)) << byte;
  }
}

TEST(JapaneseText, ConvertersNeverSplitACharacter) {
  // The source limit falls inside the second character: only the first is taken.
  EXPECT_EQ(Convert(ToHalfWidthString, "漢字", 3), "漢");
  // A destination of 4 bytes holds one converted kana and the NUL, not half of the next.
  char out[4];
  ToFullWidthKana("ｱｲ", 8, out, sizeof out);
  EXPECT_STREQ(out, "ア");
  // A lone lead byte at the end is copied as a single byte, never paired with the NUL.
  EXPECT_EQ(Convert(ToHalfWidthString, "a\x82"), "a\x82");
}

TEST(JapaneseText, SingleCodes) {
  EXPECT_EQ(ToUpperFullWidth(0x8281), 0x8260u);  // ａ -> Ａ
  EXPECT_EQ(ToUpperFullWidth(0x829A), 0x8279u);  // ｚ -> Ｚ
  EXPECT_EQ(ToUpperFullWidth(0x8260), 0x8260u);
  EXPECT_EQ(ToHalfWidthChar(0x8142), 0xA1u);  // 。
  EXPECT_EQ(ToHalfWidthChar(0x8141), 0xA4u);  // 、
  EXPECT_EQ(ToHalfWidthChar(0x8145), 0xA5u);  // ・
  EXPECT_EQ(ToHalfWidthChar(0x834B), 0xB6u);  // ガ -> ｶ
  EXPECT_EQ(ToHalfWidthChar(0x818F), UINT('\\'));  // ￥ and ＼ both give the backslash byte
  EXPECT_EQ(ToHalfWidthChar(0x815F), UINT('\\'));
  EXPECT_EQ(ToHalfWidthChar(0x8ABF), 0x8ABFu);  // 漢 has no half-width form
  EXPECT_TRUE(IsVoicedKana(0x8394));            // ヴ
  EXPECT_FALSE(IsVoicedKana(0x834A));           // カ
  EXPECT_TRUE(IsSemiVoicedKana(0x82CF));        // ぱ
  EXPECT_EQ(HalfKanaCharToHiragana(0xB1), 0x82A0u);  // ｱ -> あ
  EXPECT_EQ(HalfKanaCharToHiragana(0xDD), 0x82F1u);  // ﾝ -> ん
  EXPECT_EQ(HalfKanaCharToHiragana('A'), UINT('A'));
}

struct NameRow {
  const char* a;
  const char* b;
  int equal;
};

TEST(JapaneseText, CompareNameIgnoresWidthAndCase) {
  const NameRow rows[] = {
      {"ＡＢＣ", "abc", 1}, {"ガ", "ｶﾞ", 1}, {"ガ", "カ", 0},
      {"営業部", "営業部", 1}, {"営業部", "営業", 0}, {"", "", 1},
  };
  for (const NameRow& row : rows) EXPECT_EQ(CompareName(row.a, row.b), row.equal) << row.a;
  std::string longName(1024, 'a');
  EXPECT_EQ(CompareName(longName.c_str(), longName.c_str()), 0);
  std::string longest(1023, 'a');
  EXPECT_EQ(CompareName(longest.c_str(), longest.c_str()), 1);
  EXPECT_EQ(CompareName(nullptr, "a"), 0);
  EXPECT_EQ(CompareNameNoCase("Abc", "aBC"), 0);
  EXPECT_NE(CompareNameNoCase("Abc", "abd"), 0);
}

TEST(JapaneseText, BackslashOnlyAsACharacterOfItsOwn) {
  const char* hyou = "表";  // 0x95 0x5C: the second byte is a backslash byte
  ASSERT_EQ(static_cast<unsigned char>(hyou[1]), 0x5C);
  EXPECT_EQ(GetByteKind(hyou, 0), 1);
  EXPECT_EQ(GetByteKind(hyou, 1), 2);
  EXPECT_EQ(IsSbcsCharAt(hyou, '\\', 1), 0);
  std::string path = std::string("a\\") + hyou + "\\b";
  EXPECT_EQ(GetByteKind(path.c_str(), 0), 0);
  EXPECT_EQ(IsSbcsCharAt(path.c_str(), '\\', 1), 1);
  EXPECT_EQ(IsSbcsCharAt(path.c_str(), '\\', 3), 0);
  EXPECT_EQ(IsSbcsCharAt(path.c_str(), '\\', 4), 1);
  EXPECT_EQ(IsSbcsCharAt(path.c_str(), '\\', 6), 0);  // past the end
  EXPECT_EQ(IsSbcsCharAt(path.c_str(), '\\', -1), 0);
  EXPECT_EQ(IsSbcsCharAt(nullptr, '\\', 0), 0);
  EXPECT_EQ(IsSbcsCharAt("", '\0', 0), 0);
}

TEST(JapaneseText, CutsAndSearchesRespectCharacters) {
  char out[4];
  EXPECT_STREQ(CopyTextCut(out, "a漢字", sizeof out), "a漢");
  EXPECT_STREQ(CopyTextCut(out, "漢字", sizeof out), "漢");
  EXPECT_STREQ(CopyTextCut(out, "ab漢", sizeof out), "ab");
  EXPECT_EQ(CharBoundaryWithin("漢字", 3), 2u);
  // ０ is 0x82 0x4F: a character whose trail byte is 0x82, followed by O, does not hold it.
  const char tricky[] = {'\x88', '\x82', 'O', '\0'};
  EXPECT_EQ(FindText(tricky, "０"), -1);
  EXPECT_EQ(FindText("a０", "０"), 1);
  // A needle whose first byte is a trail byte of the text is not found inside a character; an
  // empty one is found where the search starts, on a character; a text's later places are.
  EXPECT_EQ(FindText("漢O", "\xBFO"), -1);
  EXPECT_EQ(FindText("漢字", ""), 0);
  EXPECT_EQ(FindText("漢字", "", 1), 2);
  EXPECT_EQ(FindText("", ""), -1);
  EXPECT_EQ(FindText("山田 12345", "山田 12345"), 0);
  EXPECT_EQ(FindText("ab山田山田", "山田", 3), 6);
}

struct EditRow {
  const char* name;
  bool (*edit)(char*, size_t);
  const char* from;
  const char* to;
};

TEST(JapaneseText, InPlaceReplacements) {
  const EditRow rows[] = {
      {"kanji numerals", ToKanjiNumerals, "1-2", "一ー二"},
      {"full-width kanji numerals", ToKanjiNumerals, "１２３－４５６７８９０", "一二三ー四五六七八九〇"},
      {"numerals in an address", ToKanjiNumerals, "港区3丁目", "港区三丁目"},
      {"hyphen to no", HyphenToNo, "1-2－3", "1の2の3"},
      {"hyphen to long vowel", HyphenToLongVowel, "1-2－3", "1ー2ー3"},
  };
  for (const EditRow& row : rows) {
    char text[64];
    std::strcpy(text, row.from);
    EXPECT_TRUE(row.edit(text, sizeof text)) << row.name;
    EXPECT_STREQ(text, row.to) << row.name;
  }
  // The trail byte 0x82 followed by O is not a full-width zero.
  char tricky[8] = {'\x88', '\x82', 'O', '\0'};
  EXPECT_TRUE(ToKanjiNumerals(tricky, sizeof tricky));
  EXPECT_STREQ(tricky, "\x88\x82O");
  // A result that does not fit leaves the text as it was.
  char small[4] = "1-2";
  EXPECT_FALSE(ToKanjiNumerals(small, sizeof small));
  EXPECT_STREQ(small, "1-2");
}

TEST(JapaneseText, SpacesAndNewlines) {
  char text[64];
  std::strcpy(text, "山田　太郎 様");
  RemoveSpaces(text);
  EXPECT_STREQ(text, "山田太郎様");
  std::strcpy(text, "山田　太郎");
  ToHalfWidthSpaces(text);
  EXPECT_STREQ(text, "山田 太郎");
  std::strcpy(text, "a\r\nb\r\n");
  CutLastNewline(text);
  EXPECT_STREQ(text, "a\r\nb");
  CutLastNewline(text);
  EXPECT_STREQ(text, "a\r\nb");
  NewlinesToSpaces(text);
  EXPECT_STREQ(text, "a　b");
}

TEST(JapaneseText, LinesOfAText) {
  EXPECT_EQ(CountLines("a\r\nb\r\n"), 2);
  EXPECT_EQ(CountLines(""), 0);
  EXPECT_EQ(CountLines("a"), 1);
  EXPECT_EQ(CountLines("a\r\n\r\nb"), 3);
  char line[16];
  const char* text = "東京都\r\n港区芝\r\n1-2";
  EXPECT_STREQ(GetLine(text, 0, line, sizeof line), "東京都");
  EXPECT_STREQ(GetLine(text, 1, line, sizeof line), "港区芝");
  EXPECT_STREQ(GetLine(text, 2, line, sizeof line), "1-2");
  EXPECT_STREQ(GetLine(text, 3, line, sizeof line), "");
  EXPECT_STREQ(GetLine(text, 0, line, 6), "東京");
  EXPECT_EQ(GetMaxLineLength(text), 3);
  EXPECT_EQ(GetMaxLineLength("ab\r\nabcd"), 4);
  EXPECT_EQ(GetMaxLineLength(""), 0);
}

TEST(JapaneseText, CommaFields) {
  EXPECT_EQ(CountCommaFields(""), 1);
  EXPECT_EQ(CountCommaFields("a,b,,c"), 4);
  char field[16];
  EXPECT_STREQ(GetCommaField("a,山田,,c", 0, field, sizeof field), "a");
  EXPECT_STREQ(GetCommaField("a,山田,,c", 1, field, sizeof field), "山田");
  EXPECT_STREQ(GetCommaField("a,山田,,c", 2, field, sizeof field), "");
  EXPECT_STREQ(GetCommaField("a,山田,,c", 3, field, sizeof field), "c");
  EXPECT_STREQ(GetCommaField("a,山田,,c", 4, field, sizeof field), "");
}

}  // namespace

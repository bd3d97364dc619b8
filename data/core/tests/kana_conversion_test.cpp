// The kana and width conversions the address book files, sorts and compares its readings
// with, as its tables give them: every ASCII byte, every half-width kana, the voiced and
// semi-voiced kana, and the edge cases of the source limit.
#include <gtest/gtest.h>

#include <string>

#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"

namespace {

std::string Full(const std::string& text, size_t limit = 256) {
  char out[1024];
  ToFullWidthKana(text.c_str(), limit, out, sizeof out);
  return out;
}

std::string Half(const std::string& text, size_t limit = 256) {
  char out[1024];
  ToHalfWidthString(text.c_str(), limit, out, sizeof out);
  return out;
}

std::string Katakana(const std::string& text) {
  char out[1024];
  ToKatakana(text.c_str(), text.size(), out, sizeof out);
  return out;
}

std::string Code(UINT code) {
  char bytes[3] = {};
  bytes[0] = static_cast<char>(code >> 8);
  bytes[1] = static_cast<char>(code & 0xFF);
  return bytes;
}

// The full-width forms of the printable ASCII bytes other than digits and letters.
const struct {
  unsigned char byte;
  UINT full;
} kAsciiTable[] = {
    {0x20, 0x8140}, {0x21, 0x8149}, {0x22, 0x8168}, {0x23, 0x8194}, {0x24, 0x8190}, {0x25, 0x8193},
    {0x26, 0x8195}, {0x27, 0x8166}, {0x28, 0x8169}, {0x29, 0x816A}, {0x2A, 0x8196}, {0x2B, 0x817B},
    {0x2C, 0x8143}, {0x2D, 0x817C}, {0x2E, 0x8144}, {0x2F, 0x815E}, {0x3A, 0x8146}, {0x3B, 0x8147},
    {0x3C, 0x8183}, {0x3D, 0x8181}, {0x3E, 0x8184}, {0x3F, 0x8148}, {0x40, 0x8197}, {0x5B, 0x816D},
    {0x5C, 0x818F}, {0x5D, 0x816E}, {0x5E, 0x814F}, {0x5F, 0x8151}, {0x60, 0x8165}, {0x7B, 0x816F},
    {0x7C, 0x8162}, {0x7D, 0x8170}, {0x7E, 0x8150},
};

TEST(KanaConversionTest, AsciiWidensAndNarrowsByTheTable) {
  for (const auto& row : kAsciiTable) {
    std::string byte(1, static_cast<char>(row.byte));
    EXPECT_EQ(Full(byte), Code(row.full)) << std::hex << int(row.byte);
    EXPECT_EQ(Half(Code(row.full)), byte) << std::hex << row.full;
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Full(std::string(1, char('0' + i))), Code(0x824F + i));
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(Full(std::string(1, char('A' + i))), Code(0x8260 + i));
    EXPECT_EQ(Full(std::string(1, char('a' + i))), Code(0x8281 + i));
    EXPECT_EQ(Half(Code(0x8281 + i)), std::string(1, char('a' + i)));
  }
}

TEST(KanaConversionTest, HalfWidthKanaWidenToTheKatakanaOfTheirSound) {
  const char* half = "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
  const char* full = "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
  EXPECT_EQ(Full(half), full);
  EXPECT_EQ(Half(full), half);
}

TEST(KanaConversionTest, ThePartsEdgeCases) {
  struct Case {
    const char* what;
    std::string got;
    std::string expected;
  } cases[] = {
      {"ｶﾞｷﾞｸﾞ", Full("ｶﾞｷﾞｸﾞ"), "ガギグ"},
      {"ﾊﾟ", Full("ﾊﾟ"), "パ"},
      {"ｳﾞ", Full("ｳﾞ"), "ヴ"},
      {"ｱﾞ", Full("ｱﾞ"), "ア゛"},
      {"Aﾞ", Full("Aﾞ"), "Ａ゛"},
      {"ガ", Half("ガ"), "\xB6\xDE"},
      {"ぱ", Half("ぱ"), "\xCA\xDF"},
      {"ヰ", Half("ヰ"), "\xB2"},
      {"ゑ", Half("ゑ"), "\xB4"},
      {"ヴ", Half("ヴ"), "\xB3\xDE"},
      {"ヵヶ", Half("ヵヶ"), "ｶｹ"},
      {"ヮゎワわ", Half("ヮゎワわ"), "ﾜﾜﾜﾜ"},
      {"ヲを", Half("ヲを"), "ｦｦ"},
      {"漢", Half("漢"), "漢"},
      {"ideographic space", Half("　"), " "},
      {"。、・「」ー", Half("。、・「」ー"), "｡､･｢｣ｰ"},
      {"and back", Full("｡､･｢｣ｰ"), "。、・「」ー"},
      {"empty, widened", Full(""), ""},
      {"empty, narrowed", Half(""), ""},
      {"empty, katakana", Katakana(""), ""},
      {"limit 0", Full("abc", 0), ""},
      // Nothing beyond the limit is read: a character that crosses it is left out.
      {"limit 1 on ガ", Half("ガ", 1), ""},
      {"a mark beyond the limit", Full("ｶﾞ", 1), "カ"},
      {"ﾝ takes no mark", Full("ﾝﾞ"), "ン゛"},
      {"a lone lead byte at the end", Half("a\x82"), "a\x82"},
      {"hiragana to katakana", Katakana("ぁみむんが"), "ァミムンガ"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(KanaConversionTest, VoicedAndSemiVoicedLists) {
  const char* voiced = "がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
  for (const char* c = voiced; *c != '\0'; c += 2) EXPECT_TRUE(IsVoicedKana(CharCodeAt(c))) << c;
  const char* semi = "ぱぴぷぺぽパピプペポ";
  for (const char* c = semi; *c != '\0'; c += 2) EXPECT_TRUE(IsSemiVoicedKana(CharCodeAt(c))) << c;
  EXPECT_FALSE(IsVoicedKana(0x8341));
  EXPECT_FALSE(IsSemiVoicedKana(0x834B));
  EXPECT_EQ(ToHalfWidthChar(0x8142), 0xA1u);
  EXPECT_EQ(ToHalfWidthChar(0x8141), 0xA4u);
  EXPECT_EQ(ToHalfWidthChar(0x8145), 0xA5u);
  EXPECT_EQ(ToHalfWidthChar(0x8ABF), 0x8ABFu);  // 漢
}

TEST(KanaConversionTest, DigitsOnly) {
  EXPECT_EQ(IsAllDigits("0120"), 1);
  EXPECT_EQ(IsAllDigits("012-3"), 0);
  EXPECT_EQ(IsAllDigits("０１"), 0);
  EXPECT_EQ(IsAllDigits(""), 1);
}

}  // namespace

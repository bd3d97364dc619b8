/*
 * Checks LCMapStringA on code page 932 text: width, kana and case conversions, alone and combined,
 * then the rules on lengths, buffers and errors. The table tests go through Map, which asks for
 * the needed size and then converts into a buffer of exactly that size, so they check the size
 * query as well. The later tests call the function directly to reach the -1 length, mapping in
 * place and the failures.
 */
#include "platform/base/string_mapping.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/last_error.h"

namespace {

// The length passed is text.size(), so no NUL is mapped or counted. The result may be longer than
// the source: "ｶﾞｷﾞｸ" is 5 bytes and becomes the 6 bytes of "ガギク". The second call must return the
// same count as the first.
std::string Map(DWORD flags, const std::string& text) {
  int needed = LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), int(text.size()), nullptr, 0);
  EXPECT_GT(needed, 0) << text;
  std::string out(needed, '#');
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), int(text.size()), out.data(),
                         needed),
            needed);
  return out;
}

struct Mapping {
  DWORD flags;
  const char* text;
  const char* expected;
};

TEST(StringMapping, WidthConversions) {
  // A voiced kana such as ガ is one two-byte character but two half-width bytes, kana and mark.
  // Widening joins them again only where a combined character exists, so ﾅﾟ stays two characters.
  // Hiragana has no half-width form and narrows only when LCMAP_KATAKANA is given too.
  const Mapping cases[] = {
      {LCMAP_HALFWIDTH, "ガ", "ｶﾞ"},
      {LCMAP_HALFWIDTH, "パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
      {LCMAP_HALFWIDTH, "ヴ", "ｳﾞ"},
      {LCMAP_HALFWIDTH, "ヅッ", "ﾂﾞｯ"},
      {LCMAP_HALFWIDTH, "「アー」。、・゛゜", "｢ｱｰ｣｡､･ﾞﾟ"},
      {LCMAP_HALFWIDTH, "ＡＢＣ　１２３！＼～", "ABC 123!\\~"},
      {LCMAP_HALFWIDTH, "漢字ヵヶがあ", "漢字ヵヶがあ"},
      {LCMAP_FULLWIDTH, "ｶﾞｷﾞｸ", "ガギク"},
      {LCMAP_FULLWIDTH, "ﾊﾟ", "パ"},
      {LCMAP_FULLWIDTH, "ｳﾞ", "ヴ"},
      {LCMAP_FULLWIDTH, "ﾞｱﾞﾟ", "゛ア゛゜"},  // marks that join nothing
      {LCMAP_FULLWIDTH, "ﾅﾟ", "ナ゜"},
      {LCMAP_FULLWIDTH, "abc 12~\\", "ａｂｃ　１２～＼"},
      {LCMAP_FULLWIDTH, "表示", "表示"},
      {LCMAP_HALFWIDTH | LCMAP_KATAKANA, "がっこう", "ｶﾞｯｺｳ"},
      {LCMAP_FULLWIDTH | LCMAP_HIRAGANA, "ｶﾞｯｺｳ", "がっこう"},
      {LCMAP_FULLWIDTH | LCMAP_HIRAGANA, "ｳﾞ", "ヴ"},  // its hiragana is not in the code page
  };
  for (const Mapping& c : cases) EXPECT_EQ(Map(c.flags, c.text), c.expected) << c.text;
}

TEST(StringMapping, KanaAndCase) {
  // The kana flags alone leave width as it is, so ｱ stays half-width. ヴ stays katakana while the
  // small ァ after it changes. Case mapping reaches full-width, Greek and Cyrillic letters and the
  // small Roman numerals.
  const Mapping cases[] = {
      {LCMAP_HIRAGANA, "カタカナ・ヴァン", "かたかな・ヴぁん"},
      {LCMAP_HIRAGANA, "ヽヾｱ", "ゝゞｱ"},
      {LCMAP_KATAKANA, "ひらがなゝ漢", "ヒラガナヽ漢"},
      {LCMAP_UPPERCASE, "abcｚαжⅰ", "ABCＺΑЖⅠ"},
      {LCMAP_LOWERCASE, "ABCＺΑЖⅠ", "abcｚαжⅰ"},
      {LCMAP_UPPERCASE, "ヂa", "ヂA"},  // 0x83 0x61: the trail byte is no letter
      {LCMAP_UPPERCASE | LCMAP_HALFWIDTH, "ｂ表", "B表"},
  };
  for (const Mapping& c : cases) EXPECT_EQ(Map(c.flags, c.text), c.expected) << c.text;
}

TEST(StringMapping, EverySingleByteCharacterRoundTripsThroughFullWidth) {
  for (int b = 0x20; b <= 0xDF; ++b) {
    // Skips 0x7F to 0xA0, which holds the lead bytes 0x81 to 0x9F and no printable single-byte
    // character. The loop ends at 0xDF, the last half-width kana, because lead bytes start again
    // at 0xE0.
    if (b > 0x7E && b < 0xA1) continue;
    std::string single(1, static_cast<char>(b));
    std::string full = Map(LCMAP_FULLWIDTH, single);
    EXPECT_EQ(full.size(), 2u) << std::hex << b;
    EXPECT_EQ(Map(LCMAP_HALFWIDTH, full), single) << std::hex << b;
  }
}

TEST(StringMapping, InvalidBytesAndTheTerminatorPassThrough) {
  // 0x95 is a lead byte with nothing after it, so it is copied as it stands while the "a" before
  // it is widened.
  EXPECT_EQ(Map(LCMAP_FULLWIDTH, "a\x95"), "ａ\x95");
  EXPECT_EQ(Map(LCMAP_HALFWIDTH, std::string("\x80\xFF", 2)), std::string("\x80\xFF", 2));
  // 0xEEFC and 0xFA57 are both ＂: an unchanged character keeps the code it had.
  EXPECT_EQ(Map(LCMAP_UPPERCASE, "\xEE\xFC" "a"), "\xEE\xFC" "A");
  // Here the character does change, and this code for ＂ narrows to the plain one-byte quote.
  EXPECT_EQ(Map(LCMAP_HALFWIDTH, "\xEE\xFC"), "\"");
  // -1 maps and counts the NUL.
  char out[16];
  // Two letters at two bytes each plus the NUL make 5.
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_FULLWIDTH, "ab", -1, nullptr, 0), 5);
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_FULLWIDTH, "ab", -1, out, 16), 5);
  EXPECT_STREQ(out, "ａｂ");
}

TEST(StringMapping, InPlaceMapping) {
  char text[16] = "ｶﾞｷﾞ";
  // Source and destination are the same buffer, so output must not overwrite bytes still to be
  // read. Both texts take 4 bytes plus the NUL.
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_FULLWIDTH, text, -1, text, sizeof text), 5);
  EXPECT_STREQ(text, "ガギ");
}

TEST(StringMapping, TooSmallBufferAndBadArgumentsFail) {
  char out[8] = "#######";
  SetLastError(0);
  // "ガギ" narrows to four bytes, so a buffer of 3 fails, and out[0] shows that no partial result
  // was written. A buffer of 4 is enough, since an explicit length adds no NUL.
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH, "ガギ", 4, out, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(out[0], '#');
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH, "ガギ", 4, out, 4), 4);
  struct Case {
    DWORD flags;
    const char* source;
    int length;
    int outSize;
    DWORD error;
  };
  // Flags must ask for something and not contradict each other. Of the lengths, 0 and -2 are
  // refused although -1 is valid, and a negative output size is an error rather than a size query.
  const Case cases[] = {
      {0, "a", 1, 8, ERROR_INVALID_FLAGS},
      {LCMAP_HALFWIDTH | LCMAP_FULLWIDTH, "a", 1, 8, ERROR_INVALID_FLAGS},
      {LCMAP_HIRAGANA | LCMAP_KATAKANA, "a", 1, 8, ERROR_INVALID_FLAGS},
      {LCMAP_UPPERCASE | LCMAP_LOWERCASE, "a", 1, 8, ERROR_INVALID_FLAGS},
      {0x400 /* sort key */, "a", 1, 8, ERROR_INVALID_FLAGS},
      {LCMAP_UPPERCASE, nullptr, 1, 8, ERROR_INVALID_PARAMETER},
      {LCMAP_UPPERCASE, "a", 0, 8, ERROR_INVALID_PARAMETER},
      {LCMAP_UPPERCASE, "a", -2, 8, ERROR_INVALID_PARAMETER},
      {LCMAP_UPPERCASE, "a", 1, -1, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    // Cleared each time so that an error left by the previous case cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, c.flags, c.source, c.length, out, c.outSize), 0);
    EXPECT_EQ(GetLastError(), c.error) << std::hex << c.flags;
  }
}

}  // namespace

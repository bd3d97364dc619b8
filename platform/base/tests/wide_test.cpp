/*
 * Checks the conversions between multi-byte text and UTF-16, for code page 932 and UTF-8. Two
 * helpers call the converter once to measure and once to fill, and most tests compare their
 * results with literals, the code page table or the separate UTF-8 conversion. Tests of errors and
 * buffer sizes call the converters directly, and clear the last error first so that an old value
 * cannot pass for a new one. Narrow literals have to be compiled as code page 932, since their
 * bytes are used as such.
 */
#include "platform/base/wide.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/cp932_unicode.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"

namespace {

// The explicit length keeps the terminating NUL out of the result. A refused conversion, which
// includes an empty text, measures 0 and gives an empty string. The '#' filling shows up in a
// comparison if the second call writes less than it reports.
std::u16string ToWide(UINT codePage, const std::string& text, DWORD flags = 0) {
  int needed = MultiByteToWideChar(codePage, flags, text.data(), int(text.size()), nullptr, 0);
  std::u16string out(needed, u'#');
  if (needed > 0) {
    EXPECT_EQ(MultiByteToWideChar(codePage, flags, text.data(), int(text.size()), out.data(),
                                  needed),
              needed);
  }
  return out;
}

std::string ToMultiByte(UINT codePage, const std::u16string& text, LPCSTR defaultChar = nullptr,
                        BOOL* usedDefault = nullptr) {
  int needed = WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0,
                                   defaultChar, usedDefault);
  std::string out(needed, '#');
  if (needed > 0) {
    EXPECT_EQ(WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), out.data(), needed,
                                  defaultChar, usedDefault),
              needed);
  }
  return out;
}

TEST(Wide, Cp932ConvertsAsWindowsMapsIt) {
  struct Case {
    const char* cp932;
    std::u16string unicode;
  };
  // The second byte of 表 is 0x5C, the code of a backslash, so a converter that went byte by byte
  // would split it. Half-width katakana are single bytes above 0x7F that must not be taken for
  // lead bytes.
  const Case cases[] = {
      {"表\\", u"表\\"},
      {"ｱｲｳﾞ", u"ｱｲｳﾞ"},
      {"予定～", u"予定\uFF5E"},  // 0x8160 is the full-width tilde
      {"\x81\x5F", u"\uFF3C"},
      {"abc", u"abc"},
      {"①ⅰ", u"①ⅰ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWide(CP_SHIFT_JIS, c.cp932), c.unicode) << c.cp932;
    // CP_ACP must give the same result, which makes 932 the system's ANSI code page.
    EXPECT_EQ(ToWide(CP_ACP, c.cp932), c.unicode) << c.cp932;
    EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, c.unicode), c.cp932) << c.cp932;
  }
}

TEST(Wide, SharedCharactersAreWrittenWithTheCodeWindowsPrefers) {
  // ＂ is both 0xEEFC (NEC-selected IBM) and 0xFA57 (IBM); ⅰ both 0xEEEF and 0xFA40;
  // ￢ both 0x81CA (JIS) and 0xEEF9.
  EXPECT_EQ(ToWide(CP_SHIFT_JIS, "\xEE\xFC"), u"\uFF02");
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"\uFF02"), "\xFA\x57");
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"\u2170"), "\xFA\x40");
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"\uFFE2"), "\x81\xCA");
}

TEST(Wide, EveryCharacterOfTheCodePageRoundTrips) {
  // The counter is wider than 16 bits because a uint16_t would wrap after 0xFFFF and the loop
  // would not end.
  for (unsigned code = 1; code <= 0xFFFF; ++code) {
    char16_t u = Cp932ToUnicode(uint16_t(code));
    if (u == kNoUnicode) continue;
    uint16_t back = UnicodeToCp932(u);
    ASSERT_NE(back, kNoCp932) << std::hex << code;
    // Characters are compared, not codes, because of the duplicates: 0xEEFC reads as U+FF02, which
    // is written as 0xFA57 and reads as U+FF02 again.
    ASSERT_EQ(Cp932ToUnicode(back), u) << std::hex << code;
  }
  // The loop skips whatever has no character, so these two make sure that unassigned codes really
  // are reported as such.
  EXPECT_EQ(Cp932ToUnicode(0x80), kNoUnicode);
  EXPECT_EQ(Cp932ToUnicode(0x8540), kNoUnicode);
}

TEST(Wide, AgreesWithTheEdgeConversion) {
  const std::string text = "株式会社ｱｲｳ・表\\示①～";
  std::u16string wide = ToWide(CP_SHIFT_JIS, text);
  std::string utf8 = ToMultiByte(CP_UTF8, wide);
  EXPECT_EQ(utf8, Cp932ToUtf8(text));
  EXPECT_EQ(ToWide(CP_UTF8, utf8), wide);
}

TEST(Wide, InvalidSequencesAreReplacedOrRefused) {
  // A lead byte at the end, a lead byte before a byte that cannot follow it, an unused byte.
  EXPECT_EQ(ToWide(CP_SHIFT_JIS, "a\x95"), u"a\uFFFD");
  // A space cannot be a trail byte, so only the lead byte is replaced and the space survives.
  EXPECT_EQ(ToWide(CP_SHIFT_JIS, "\x95 "), u"\uFFFD ");
  // The literal is split because "\x80b" would be read as one longer hex escape.
  EXPECT_EQ(ToWide(CP_SHIFT_JIS, "\x80" "b"), u"\uFFFD" "b");
  SetLastError(0);
  // With MB_ERR_INVALID_CHARS even the measuring call fails.
  EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, "a\x95", 2, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_EQ(ToWide(CP_UTF8, "a\xC3"), u"a\uFFFD");
  EXPECT_EQ(ToWide(CP_UTF8, "\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
  // Each of the three bytes is replaced on its own.
  EXPECT_EQ(ToWide(CP_UTF8, "\xED\xA0\x80").size(), 3u);    // an encoded surrogate
  EXPECT_EQ(ToWide(CP_UTF8, "\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(Wide, UnmappableCharactersBecomeTheDefaultCharacter) {
  BOOL used = FALSE;
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"a\u00E9b", nullptr, &used), "a?b");
  EXPECT_TRUE(used);
  // The surrogate pair counts as one character and gets one default character, which may itself be
  // double-byte.
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"x\U0001F600", "＊", &used), "x＊");
  EXPECT_TRUE(used);
  // `used` is still TRUE from the call before, so FALSE here proves that it is written on success
  // too.
  EXPECT_EQ(ToMultiByte(CP_SHIFT_JIS, u"予定", nullptr, &used), "予定");
  EXPECT_FALSE(used);
  EXPECT_EQ(ToMultiByte(CP_UTF8, std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD" "a");
  SetLastError(0);
  const char16_t lone[] = {0xDC00, 0};
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 1, nullptr, 0, nullptr,
                                nullptr),
            0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST(Wide, BufferRules) {
  WCHAR wide[8];
  // -1: the NUL is converted and counted.
  EXPECT_EQ(MultiByteToWideChar(932, 0, "表a", -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(932, 0, "表a", -1, wide, 8), 3);
  // Comparing three units includes the NUL, where a comparison of C strings would stop before it.
  EXPECT_EQ(std::u16string(wide, 3), std::u16string(u"表a\0", 3));
  // Too small: nothing beyond the buffer, 0 and ERROR_INSUFFICIENT_BUFFER.
  wide[2] = u'#';
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(932, 0, "表a", -1, wide, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(wide[2], u'#');
  char narrow[8] = "#######";
  // 表 takes two bytes, so the text needs 2 + 1 + 1 = 4 with its NUL. Room for 3 would hold the
  // characters but not the NUL, and that counts as too small.
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"表a", -1, nullptr, 0, nullptr, nullptr), 4);
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"表a", -1, narrow, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(narrow[3], '#');
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"表a", -1, narrow, 4, nullptr, nullptr), 4);
  EXPECT_STREQ(narrow, "表a");
}

TEST(Wide, BadArgumentsFail) {
  WCHAR wide[4];
  struct Case {
    UINT codePage;
    DWORD flags;
    const char* source;
    int length;
    int outSize;
    DWORD error;
  };
  // Each row has one thing wrong. A length of 0 is an error, not an empty result, and -2 does not
  // pass for the -1 that means NUL-terminated.
  const Case cases[] = {
      {932, 0, nullptr, 1, 4, ERROR_INVALID_PARAMETER},
      {932, 0, "a", 0, 4, ERROR_INVALID_PARAMETER},
      {932, 0, "a", -2, 4, ERROR_INVALID_PARAMETER},
      {932, 0, "a", 1, -1, ERROR_INVALID_PARAMETER},
      {1252, 0, "a", 1, 4, ERROR_INVALID_PARAMETER},
      {CP_UTF8, MB_PRECOMPOSED, "a", 1, 4, ERROR_INVALID_FLAGS},
      {932, MB_PRECOMPOSED | MB_COMPOSITE, "a", 1, 4, ERROR_INVALID_FLAGS},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(c.codePage, c.flags, c.source, c.length, wide, c.outSize), 0);
    EXPECT_EQ(GetLastError(), c.error) << c.codePage << " " << c.length;
  }
  BOOL used;
  SetLastError(0);
  // For UTF-8 the mere presence of a used-default pointer is an error.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  // A null buffer is accepted only with size 0, the request to measure.
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"a", 1, nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace

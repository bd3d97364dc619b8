// Text crosses between code page 932 and UTF-8 unchanged where both agree, converted where they differ.
// (UTF-8 is written as bytes: the test itself is compiled to code page 932.)
#include "platform/base/text_encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>

namespace {

struct Case {
  std::string cp932;
  std::string utf8;
};

TEST(TextEncoding, ConvertsBothWays) {
  const Case cases[] = {
      {"", ""},
      {"C:\\data\\family~1.VR4", "C:\\data\\family~1.VR4"},  // backslash and tilde stay themselves
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\x93\xfa\x96\x7b", "\xE6\x97\xA5\xE6\x9C\xAC"},  // 日本
      {"\x97\x5c", "\xE4\xBA\x88"},  // 予: a trail byte 0x5C is no backslash
      {"\xb6\xc5", "\xEF\xBD\xB6\xEF\xBE\x85"},  // half-width ｶﾅ
      {"x\x8e\xa6" "y", "x\xE7\xA4\xBA" "y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
  }
}

TEST(TextEncoding, DamagedBytesAreReplacedOneByOne) {
  EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToCp932("a\xE6\x97" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp932("\xF0\x9F\x98\x80"), "?");  // no code page 932 form
}

// The C library's converter run over the whole text, a byte it rejects replaced and skipped:
// how the decoding by table must read every text.
std::string ReferenceCp932ToUtf8(const std::string& cp932) {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char* in = const_cast<char*>(cp932.data());
  size_t inLeft = cp932.size();
  while (inLeft > 0) {
    char buffer[256];
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

// The same through the converter to UTF-16.
std::u16string ReferenceCp932ToUtf16(const std::string& cp932) {
  static iconv_t cd = iconv_open("UTF-16LE", "CP932");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::u16string out;
  char* in = const_cast<char*>(cp932.data());
  size_t inLeft = cp932.size();
  while (inLeft > 0) {
    char16_t buffer[128];
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, (sizeof buffer - outLeft) / 2);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      out += char16_t(0xFFFD);
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

TEST(TextEncoding, DecodesEveryByteAndPairAsTheConverter) {
  // Each byte and pair alone, between letters, and at the end after a letter: a lead byte
  // before a byte that is no trail, a pair that is no character and a cut pair included.
  for (unsigned first = 0; first <= 0xFF; ++first) {
    for (unsigned second = 0; second <= 0xFF; ++second) {
      std::string pair{char(first), char(second)};
      ASSERT_EQ(Cp932ToUtf8(pair), ReferenceCp932ToUtf8(pair)) << first << " " << second;
      ASSERT_EQ(Cp932ToUtf16(pair), ReferenceCp932ToUtf16(pair)) << first << " " << second;
      std::string framed = "a" + pair + "b";
      ASSERT_EQ(Cp932ToUtf8(framed), ReferenceCp932ToUtf8(framed)) << first << " " << second;
    }
    std::string last{'a', char(first)};
    ASSERT_EQ(Cp932ToUtf8(last), ReferenceCp932ToUtf8(last)) << first;
  }
  std::mt19937 random(932);
  for (int text = 0; text < 2000; ++text) {
    std::string bytes(size_t(random() % 24), '\0');
    for (char& c : bytes) c = char(random() % 2 ? 0x81 + random() % 0x7C : random() % 0x100);
    ASSERT_EQ(Cp932ToUtf8(bytes), ReferenceCp932ToUtf8(bytes));
    ASSERT_EQ(Cp932ToUtf16(bytes), ReferenceCp932ToUtf16(bytes));
  }
}

}  // namespace

namespace {

TEST(TextEncoding, TellsWellFormedUtf8) {
  struct Form {
    std::string text;
    bool wellFormed;
    bool wellFormedIfCut;
  };
  const Form forms[] = {
      {"", true, true},
      {"plain", true, true},
      {"\xE6\x97\xA5\xE6\x9C\xAC", true, true},      // 日本
      {"\xF0\x9F\x98\x80", true, true},              // outside the basic plane
      {"\xE6\x97", false, true},                     // cut inside a character
      {"\xF0\x9F", false, true},
      {"\xC0\xAF", false, false},                    // overlong
      {"\xE0\x80\xAF", false, false},                // overlong, three bytes
      {"\xED\xA0\x80", false, false},                // surrogate
      {"\xF4\x90\x80\x80", false, false},            // past U+10FFFF
      {"\x93\xfa\x96\x7b", false, false},            // Shift-JIS 日本
      {"\xb1\xb2\xb3", false, false},                // Shift-JIS half-width kana
      {"\xE6\x97" "a", false, false},                // a trail byte missing inside the text
  };
  for (const Form& f : forms) {
    EXPECT_EQ(IsWellFormedUtf8(f.text), f.wellFormed) << f.text;
    EXPECT_EQ(IsWellFormedUtf8(f.text, true), f.wellFormedIfCut) << f.text;
  }
}

TEST(TextEncoding, CountsWhatCodePage932Lacks) {
  struct Conversion {
    std::string utf8;
    std::string cp932;
    size_t lacking;
  };
  const Conversion conversions[] = {
      {"", "", 0},
      {"a,b", "a,b", 0},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\x93\xfa\x96\x7b", 0},      // 日本
      {"\xEF\xBD\xB6\xEF\xBE\x85", "\xb6\xc5", 0},              // ｶﾅ
      {"\xEF\xBD\x9E", "\x81\x60", 0},                          // U+FF5E, Windows' wave dash
      {"\xE2\x91\xA0", "\x87\x40", 0},                          // ① of the NEC row 13
      {"a\xF0\x9F\x98\x80" "b", "a?b", 1},                      // no basic-plane character
      {"\xC3\xA9\xE2\x82\xAC", "??", 2},                        // é and the euro sign
      {"x\xE6\x97" "y", "x?y", 1},                              // malformed
      {"\x93\xfa", "??", 2},                                    // Shift-JIS bytes taken as UTF-8
      {std::string("a\0b", 3), "ab", 0},
  };
  for (const Conversion& c : conversions) {
    size_t lacking = 7;
    EXPECT_EQ(Utf8ToCp932Counting(c.utf8, &lacking), c.cp932) << c.utf8;
    EXPECT_EQ(lacking, 7 + c.lacking) << c.utf8;
  }
}

}  // namespace

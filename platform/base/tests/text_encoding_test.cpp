// Text crosses between code page 932 and UTF-8 unchanged where both agree, converted where they differ.
// (UTF-8 is written as bytes: the test itself is compiled to code page 932.)
#include "platform/base/text_encoding.h"

#include <gtest/gtest.h>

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

}  // namespace

#include "platform/base/format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Format(const char* format, ...) {
  char buffer[kWsprintfLimit + 16];
  memset(buffer, '#', sizeof buffer);
  va_list arguments;
  va_start(arguments, format);
  int stored = wvsprintfA(buffer, format, arguments);
  va_end(arguments);
  EXPECT_EQ(stored, static_cast<int>(strlen(buffer)));
  return buffer;
}

TEST(Format, IntegerConversions) {
  EXPECT_EQ(Format("%d|%i|%u", -42, 7, 4000000000u), "-42|7|4000000000");
  EXPECT_EQ(Format("%x|%X|%#x|%#X|%#x", 0xBEEFu, 0xBEEFu, 255u, 255u, 0u), "beef|BEEF|0xff|0XFF|0");
  EXPECT_EQ(Format("%ld|%lu|%lx", LONG(-5), DWORD(0xFFFFFFFF), DWORD(0x80000000)),
            "-5|4294967295|80000000");
  EXPECT_EQ(Format("%hd|%hd", 0x12345, -1), "9029|-1");
  EXPECT_EQ(Format("%d", INT32_MIN), "-2147483648");
  EXPECT_EQ(Format("%x", -1), "ffffffff");
}

TEST(Format, FlagsWidthAndPrecision) {
  EXPECT_EQ(Format("[%5d]", 42), "[   42]");
  EXPECT_EQ(Format("[%-5d]", 42), "[42   ]");
  EXPECT_EQ(Format("[%05d]", -42), "[-0042]");
  EXPECT_EQ(Format("[%08lX]", DWORD(0xABC)), "[00000ABC]");
  EXPECT_EQ(Format("[%#06x]", 0xAu), "[0x000a]");
  EXPECT_EQ(Format("[%.3d]", 7), "[007]");
  EXPECT_EQ(Format("[%3c]", 'x'), "[  x]");
  EXPECT_EQ(Format("[%-6s]", "ab"), "[ab    ]");
  EXPECT_EQ(Format("[%6s]", "表"), "[    表]");
  EXPECT_EQ(Format("[%.3s]", "abcdef"), "[abc]");
}

TEST(Format, TextsAndPercent) {
  EXPECT_EQ(Format("LOCK%s.%d", "VRN01", 3), "LOCK" "VRN01" ".3");
  EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
  EXPECT_EQ(Format("100%%"), "100%");
  EXPECT_EQ(Format("%c%c", 'o', 'k'), "ok");
  EXPECT_EQ(Format("%q"), "q");
  EXPECT_EQ(Format("end%"), "end");
}

TEST(Format, JapaneseTextPassesThroughWhole) {
  // 表 ends in 0x5C and ソ in 0x5C too; their trail bytes are not format characters.
  EXPECT_EQ(Format("表%s能%d", "ソ", 5), "表ソ能5");
  // Precision never cuts a double-byte character.
  EXPECT_EQ(Format("[%.3s]", "表示"), "[表]");
}

TEST(Format, OutputIsCutAtTheWin32LimitOnACharacterBoundary) {
  std::string longText(2000, 'a');
  std::string out = Format("%s", longText.c_str());
  EXPECT_EQ(out.size(), size_t(kWsprintfLimit - 1));
  std::string kanji;
  for (int i = 0; i < 600; ++i) kanji += "漢";
  out = Format("a%s", kanji.c_str());
  // 1 + 511 * 2 = 1023 bytes fit exactly.
  EXPECT_EQ(out.size(), 1023u);
  out = Format("%s", kanji.c_str());
  EXPECT_EQ(out.size(), 1022u);  // a 512th character would need byte 1024
  char buffer[kWsprintfLimit + 8];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(wsprintfA(buffer, "%s", longText.c_str()), kWsprintfLimit - 1);
  EXPECT_EQ(buffer[kWsprintfLimit - 1], '\0');
  EXPECT_EQ(buffer[kWsprintfLimit], '#');
}

TEST(Format, WideFieldsDoNotOverrunTheLimit) {
  std::string out = Format("%5000d|%99999999999s", 1, "x");
  EXPECT_EQ(out.size(), size_t(kWsprintfLimit - 1));
}

}  // namespace

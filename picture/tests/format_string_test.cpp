// Date codes expanded in a text: single quotes take today, double quotes the day some days on,
// the rest stays, and the buffer is never written past its stated size.
#include <gtest/gtest.h>

#include <cstring>

#include "picture/common/format_string.h"
#include "testsupport/fixed_clock.h"

namespace {

SYSTEMTIME At(int year, int month, int day, int hour = 9, int minute = 5, int second = 7) {
  SYSTEMTIME time{};
  time.wYear = WORD(year);
  time.wMonth = WORD(month);
  time.wDay = WORD(day);
  time.wHour = WORD(hour);
  time.wMinute = WORD(minute);
  time.wSecond = WORD(second);
  return time;
}

TEST(FormatString, PatternsBetweenQuotesBecomeDates) {
  const SYSTEMTIME now = At(2026, 12, 17);
  struct Case {
    const char* text;
    int days;
    const char* expanded;
  } cases[] = {
      {"受付 'yyyy/mm/dd' 期限 \"mm/dd\"", 7, "受付 2026/12/17 期限 12/24"},
      {"'yyyy/mm/dd' \"yyyy/mm/dd\"", 0, "2026/12/17 2026/12/17"},
      {"\"yy-m-d\"", 15, "27-1-1"},
      {"'hh:nn:ss' 'h:mm' 'h:n:s'", 0, "09:05:07 9:05 9:5:7"},
      {"no quotes at all: yyyy mm dd", 3, "no quotes at all: yyyy mm dd"},
      {"一行目 'd'\r\n二行目 \"d\"", 1, "一行目 17\r\n二行目 18"},
      {"'ｶﾅ yyyy'", 0, "ｶﾅ 2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandDateCodes(c.text, c.days, now), c.expanded) << c.text;
}

TEST(FormatString, TheBufferIsFilledNoFurtherThanItsStatedSize) {
  FixedClock clock("2026-12-17 09:00");
  char buffer[kFormatStringBytes + 8];
  // Each "d " becomes "17 ": the text grows past the size and is cut there, with its NUL.
  std::string text = "あ'";
  for (int i = 0; i < 500; ++i) text += "d ";
  text += "'";
  ASSERT_LT(text.size(), kFormatStringBytes);
  std::memset(buffer, 'x', sizeof buffer);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  FormatStringIn(buffer, kFormatStringBytes, 0);
  EXPECT_EQ(std::strlen(buffer), kFormatStringBytes - 1);
  EXPECT_EQ(std::string(buffer, 8), "あ17 17 ");
  EXPECT_EQ(buffer[kFormatStringBytes], 'x');
  // A double-byte character that would end past the size is left out whole.
  std::string kana = "'d d d d '";
  for (int i = 0; i < 506; ++i) kana += "あ";  // 12 + 1,012 bytes once expanded
  std::memcpy(buffer, kana.c_str(), kana.size() + 1);
  FormatStringIn(buffer, kFormatStringBytes, 0);
  EXPECT_EQ(std::strlen(buffer), kFormatStringBytes - 2);
  // An unterminated buffer is read no further than its size.
  std::memset(buffer, 'a', sizeof buffer);
  FormatStringIn(buffer, kFormatStringBytes, 0);
  EXPECT_EQ(std::strlen(buffer), kFormatStringBytes - 1);
  EXPECT_EQ(buffer[kFormatStringBytes], 'a');
}

}  // namespace

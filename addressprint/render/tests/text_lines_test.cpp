// Lines of printed texts: counting, joining, the two-line and wrapped forms for a field, and
// the small formatting helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/render/text_lines.h"
#include "platform/base/cp932.h"

namespace {

TEST(TextLines, CountGetAndJoin) {
  EXPECT_EQ(CountLines(""), 0);
  EXPECT_EQ(CountLines("a"), 1);
  EXPECT_EQ(CountLines("a\r\nb"), 2);
  EXPECT_EQ(CountLines("a\r\n"), 1);  // a line end with nothing after it starts no line
  EXPECT_EQ(GetLine("a\r\nbb\r\nccc", 1), "bb");
  EXPECT_EQ(GetLine("a\r\nbb\r\nccc", 2), "ccc");
  EXPECT_EQ(GetLine("a", 3), "");
  std::string text = "東京都\r\n港区\r\n芝公園";
  JoinLines(text);
  EXPECT_EQ(text, "東京都 港区 芝公園");
}

TEST(TextLines, TwoLineForm) {
  struct Case {
    int charWidth, width;
    std::string text, first, second;
  } cases[] = {
      {10, 100, "short", "", ""},                         // fits: both empty
      {10, 60, "abcdefghij", "abcdef ", "ghij"},          // cut at six cells
      {10, 50, "ab漢字かな", "ab漢 ", "字かな"},           // a character is never split
      {10, 100, "ab\r\ncd\r\nef", "ab", "cd"},            // a narrow first line stays, the rest is dropped
      {10, 30, "abcd\r\nef", "abc ", "d ef"},             // a wide first line: joined, then cut
  };
  for (Case& c : cases) {
    std::string first = "x", second = "y";
    SplitTextInTwo(c.charWidth, c.width, c.text, first, second);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

TEST(TextLines, WrappingNeverEndsALineWithALeadByte) {
  std::string text = "ab漢字かなまじり文";
  SplitTextToLines(10, 30, text);
  EXPECT_EQ(text, "ab\r\n漢\r\n字\r\nか\r\nな\r\nま\r\nじ\r\nり\r\n文");
  std::string one = "漢字";
  SplitTextToLines(10, 10, one);
  EXPECT_EQ(one, "漢\r\n字\r\n");
  std::string lines = "abcdef\r\nxy";
  SplitTextToLines(1, 4, lines);
  EXPECT_EQ(lines, "abcd\r\nef\r\nxy");
  std::string fits = "abc";
  SplitTextToLines(1, 10, fits);
  EXPECT_EQ(fits, "abc");
}

TEST(TextLines, NamesDatesAndNumbers) {
  char name[32] = {};
  std::memcpy(name, "Smith", 5);
  EXPECT_EQ(JoinNameParts(name), "Smith");
  std::memcpy(name + 16, "John", 4);
  EXPECT_EQ(JoinNameParts(name), "John Smith");
  const uint16_t date[3] = {2026, 3, 7}, noMonth[3] = {2026, 0, 7};
  EXPECT_EQ(FormatDate(date), "2026.03.07");
  EXPECT_EQ(FormatDate(noMonth), "");
  const unsigned digits[][2] = {{10, 10}, {11, 1}, {123, 23}, {1234, 234}, {10001, 1}, {7, 7}};
  for (const auto& d : digits) EXPECT_EQ(LastDigits(d[0]), d[1]) << d[0];
}

TEST(TextLines, HistoryRankedByValueFirstOfEquals) {
  unsigned char entries[5 * 64] = {};
  const uint16_t values[5] = {3, 9, 0, 9, 1};
  for (int i = 0; i < 5; ++i) std::memcpy(entries + i * 64 + 26, &values[i], 2);
  int order[5];
  RankHistoryEntries(entries, 5, order);
  EXPECT_EQ(std::vector<int>(order, order + 5), (std::vector<int>{1, 3, 0, 4, -1}));
  RankHistoryEntries(entries, 9, order);  // never more than five
  EXPECT_EQ(order[4], -1);
}

}  // namespace

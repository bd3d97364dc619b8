/*
 * Checks that a command line splits into the arguments a C program would see, including quotes,
 * backslash runs and double-byte characters.
 */
#include "platform/base/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SplitsByTheRulesOfTheCRunTime) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"prog a b\tc", {"prog", "a", "b", "c"}},
      {"  prog   a  ", {"prog", "a"}},
      {"alrshow.exe ", {"alrshow.exe"}},
      {"\"C:\\Program Files\\vrn\\vornap4.exe\" \"a b\" c", {"C:\\Program Files\\vrn\\vornap4.exe", "a b", "c"}},
      {"\"C:\\dir with blank\"\\prog.exe x", {"C:\\dir with blank\\prog.exe", "x"}},
      {"prog C:\\data\\file.vrn", {"prog", "C:\\data\\file.vrn"}},
      {"prog a\\\\b", {"prog", "a\\\\b"}},
      {"prog \"a\\\"b\"", {"prog", "a\"b"}},
      {"prog a\\\\\\\\\"b c\"", {"prog", "a\\\\b c"}},
      {"prog a\\\\\\\"b", {"prog", "a\\\"b"}},
      {"prog \"a\"\"b\"", {"prog", "a\"b"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \"ソ\" 表\\\"", {"prog", "ソ", "表\""}},
      {"", {}},
      {"   ", {}},
  };
  // Before a quote, backslashes count in pairs: three give one backslash and a literal quote, four
  // give two and the quote opens a quoted part. The trail byte of ソ and 表 is 0x5C too, yet must
  // not count as a backslash, or the quote after ソ would not close.
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
  EXPECT_TRUE(SplitCommandLine(nullptr).empty());
}

}  // namespace

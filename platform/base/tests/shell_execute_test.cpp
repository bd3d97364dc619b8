// Opening documents and links: the desktop's opener gets the target as its one argument, with
// no shell between (names with quotes, blanks, "$(...)" and ";" arrive unchanged and run
// nothing), and what is not an existing document or a web or mail link is refused.
#include "platform/base/shell_execute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/command_line.h"
#include "platform/base/text_encoding.h"
#include "testsupport/scratch_folder.h"

namespace {

class ShellExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stand-in opener writes its argument count and each argument, NUL-ended, then
    // renames the record into place, so that a half-written one is never read.
    opener_ = folder_.Path("opener");
    WriteWholeFile(opener_,
                   "#!/bin/sh\n"
                   "out=\"$(dirname \"$0\")/opened\"\n"
                   "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                   "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.tmp\"; done\n"
                   "mv \"$out.tmp\" \"$out\"\n");
    chmod(opener_.c_str(), 0755);
    previous_ = SetDesktopOpener(opener_);
  }
  void TearDown() override { SetDesktopOpener(previous_); }

  // The arguments the opener was started with, once it has run.
  std::vector<std::string> Opened() {
    std::string record;
    for (int i = 0; i < 500 && (record = ReadWholeFile(folder_.Path("opened"))).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::remove(folder_.Path("opened").c_str());
    std::vector<std::string> arguments;
    size_t newline = record.find('\n');
    if (newline == std::string::npos) return arguments;
    for (size_t start = newline + 1; start < record.size();) {
      size_t end = record.find('\0', start);
      arguments.push_back(record.substr(start, end - start));
      start = end + 1;
    }
    EXPECT_EQ(std::to_string(arguments.size()), record.substr(0, newline));
    return arguments;
  }

  ScratchFolder folder_;
  std::string opener_;
  std::string previous_;
};

TEST_F(ShellExecute, ADocumentReachesTheOpenerAsOneArgumentHoweverItIsNamed) {
  const char* names[] = {
      "見積書.txt",
      "with blanks and \"quotes\".txt",
      "$(touch pwned).txt",
      "a;touch pwned;b.txt",
      "-rf.txt",
      "back`touch pwned`tick.txt",
  };
  for (const char* name : names) {
    std::string path = folder_.Path(Cp932ToUtf8(name));
    ASSERT_TRUE(WriteWholeFile(path, "document")) << name;
    HINSTANCE result = ShellExecuteA(0, "open", Utf8ToCp932(path).c_str(), nullptr, nullptr, 1);
    EXPECT_GT(result, 32u) << name;
    EXPECT_EQ(Opened(), std::vector<std::string>{path}) << name;
  }
  // A relative name is taken from the folder given, and the default verb is "open".
  EXPECT_GT(ShellExecuteA(0, nullptr, "-rf.txt", "", Utf8ToCp932(folder_.path()).c_str(), 1), 32u);
  EXPECT_EQ(Opened(), std::vector<std::string>{folder_.Path("-rf.txt")});
  struct stat info;
  EXPECT_NE(stat(folder_.Path("pwned").c_str(), &info), 0);
  EXPECT_NE(stat("pwned", &info), 0);
}

TEST_F(ShellExecute, WebAndMailLinksReachTheOpenerUnchanged) {
  const char* links[] = {
      "http://www.example.com/map?lat=35.68&lon=139.76",
      // A web map's query: the address as percent escapes and "+" for blanks.
      "https://map.example.jp/index.cgi?REF=vrn&SRCHKIND=SRCH_ADR&PARAM=%C5%EC%B5%FE%C5%D4+1-2-3",
      "HTTPS://example.com/a'b\"c",
      "mailto:taro@example.com",
  };
  for (const char* link : links) {
    EXPECT_TRUE(IsOpenableLink(link)) << link;
    EXPECT_GT(ShellExecuteA(0, "open", link, nullptr, nullptr, 1), 32u) << link;
    EXPECT_EQ(Opened(), std::vector<std::string>{link}) << link;
  }
}

TEST_F(ShellExecute, WhatIsNotADocumentOrAWebOrMailLinkIsRefused) {
  std::string program = folder_.Path("tool");
  WriteWholeFile(program, "#!/bin/sh\n");
  chmod(program.c_str(), 0755);
  std::string entry = folder_.Path("start.desktop");
  WriteWholeFile(entry, "[Desktop Entry]\n");
  std::string document = folder_.Path("doc.txt");
  WriteWholeFile(document, "x");
  struct Case {
    const char* verb;
    std::string file;
    const char* parameters;
    int expected;
  };
  const Case cases[] = {
      {"open", folder_.Path("missing.txt"), nullptr, SE_ERR_FNF},
      {"open", folder_.Path("no folder/missing.txt"), nullptr, SE_ERR_PNF},
      {"open", folder_.path(), nullptr, SE_ERR_ACCESSDENIED},
      {"open", program, nullptr, SE_ERR_ACCESSDENIED},
      {"open", entry, nullptr, SE_ERR_ACCESSDENIED},
      {"open", "mf://mapfan/map/pos?longitude=1&latitude=2", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "file:///etc/passwd", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "javascript:alert(1)", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "http://example.com/a b", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "http://example.com/\n--option", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "mailto:", nullptr, SE_ERR_ACCESSDENIED},
      {"open", "", nullptr, SE_ERR_FNF},
      {"print", document, nullptr, SE_ERR_NOASSOC},
      {"open", document, "--help", SE_ERR_NOASSOC},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShellExecuteA(0, c.verb, Utf8ToCp932(c.file).c_str(), c.parameters, nullptr, 1), HINSTANCE(c.expected))
        << c.verb << " " << c.file;
    EXPECT_FALSE(IsOpenableLink(Utf8ToCp932(c.file).c_str())) << c.file;
  }
  EXPECT_FALSE(IsOpenableLink(nullptr));
  struct stat info;
  EXPECT_NE(stat(folder_.Path("opened").c_str(), &info), 0);  // the opener never ran

  SetDesktopOpener(folder_.Path("no such opener"));
  EXPECT_EQ(ShellExecuteA(0, "open", Utf8ToCp932(document).c_str(), nullptr, nullptr, 1), HINSTANCE(SE_ERR_NOASSOC));
}

TEST(QuoteArgument, AQuotedArgumentSplitsBackUnchanged) {
  const char* arguments[] = {"plain", "", "two words", "a\"b", "\\\"", "ends\\", "ends\\\\", "a\\b\\\"c", "表\\示\"",
                             "\t tab"};
  for (const char* argument : arguments) {
    std::string line = "program " + QuoteArgument(argument) + " " + QuoteArgument("next");
    std::vector<std::string> split = SplitCommandLine(line.c_str());
    ASSERT_EQ(split.size(), 3u) << argument;
    EXPECT_EQ(split[1], argument);
    EXPECT_EQ(split[2], "next");
  }
}

}  // namespace

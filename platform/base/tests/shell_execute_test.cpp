// Opening documents and links: the desktop's opener gets the target as its one argument, with
// no shell between (names with quotes, blanks, "$(...)" and ";" arrive unchanged and run
// nothing), and what is not an existing document or a web or mail link is refused.
#include "platform/base/shell_execute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/base/command_line.h"
#include "platform/base/text_encoding.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/stand_in_opener.h"

namespace {

// folder_ is declared before opener_ because members are built in declaration order and the
// opener's initializer reads folder_.path(). Swapping the two would hand it the path of a folder
// not yet constructed.
class ShellExecute : public ::testing::Test {
 protected:
  // The tests compare this with a one-element list after each launch, so arguments from earlier
  // launches must not appear in it again.
  std::vector<std::string> Opened() { return opener_.Opened(); }

  ScratchFolder folder_;
  StandInOpener opener_{folder_.path()};
};

TEST_F(ShellExecute, ADocumentReachesTheOpenerAsOneArgumentHoweverItIsNamed) {
  // Each name would go wrong if a shell or an option parser saw it: blanks and quotes would split
  // it, "$(...)", ";" and backquotes would run touch, and a leading "-" would read as an option.
  const char* names[] = {
      "見積書.txt",
      "with blanks and \"quotes\".txt",
      "$(touch pwned).txt",
      "a;touch pwned;b.txt",
      "-rf.txt",
      "back`touch pwned`tick.txt",
  };
  for (const char* name : names) {
    // The file on disk has a UTF-8 name while ShellExecuteA takes code page 932, so the path is
    // converted back for the call. The opener is expected to get the UTF-8 form again.
    std::string path = folder_.Path(Cp932ToUtf8(name));
    ASSERT_TRUE(WriteWholeFile(path, "document")) << name;
    HINSTANCE result = ShellExecuteA(0, "open", Utf8ToCp932(path).c_str(), nullptr, nullptr, 1);
    // As in Win32, a result above 32 means success; values up to 32 are error codes.
    EXPECT_GT(result, 32u) << name;
    EXPECT_EQ(Opened(), std::vector<std::string>{path}) << name;
  }
  // A relative name is taken from the folder given, and the default verb is "open".
  EXPECT_GT(ShellExecuteA(0, nullptr, "-rf.txt", "", Utf8ToCp932(folder_.path()).c_str(), 1), 32u);
  // The relative name arrives joined to the folder, so its leading dash no longer starts the
  // argument.
  EXPECT_EQ(Opened(), std::vector<std::string>{folder_.Path("-rf.txt")});
  struct stat info;
  // A touch run by a shell would leave "pwned" in its working directory, so both the scratch
  // folder and the test's own directory are checked.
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
    // The comparison is byte for byte: the upper-case scheme stays as written, percent escapes are
    // not decoded, and the quotes in the third link are kept.
    EXPECT_EQ(Opened(), std::vector<std::string>{link}) << link;
  }
}

TEST_F(ShellExecute, WhatIsNotADocumentOrAWebOrMailLinkIsRefused) {
  std::string program = folder_.Path("tool");
  WriteWholeFile(program, "#!/bin/sh\n");
  // The execute permission sets this file apart from a document. The desktop entry gets no such
  // permission and must be refused all the same.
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
  // A missing file in an existing folder gives SE_ERR_FNF, a missing folder SE_ERR_PNF. The last
  // two cases name a document that exists, so there it is the verb or the parameters that cause
  // the refusal.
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
    // A plain path is not a link either, so this holds even for doc.txt, which is refused above
    // only for its verb or parameters.
    EXPECT_FALSE(IsOpenableLink(Utf8ToCp932(c.file).c_str())) << c.file;
  }
  EXPECT_FALSE(IsOpenableLink(nullptr));
  // Checked once after the loop, this covers every case above; it has to come before the opener is
  // replaced below.
  EXPECT_FALSE(opener_.HasRun());

  // The document itself is acceptable, so the error that follows can come only from the opener
  // that does not exist.
  SetDesktopOpener(folder_.Path("no such opener"));
  EXPECT_EQ(ShellExecuteA(0, "open", Utf8ToCp932(document).c_str(), nullptr, nullptr, 1), HINSTANCE(SE_ERR_NOASSOC));
}

TEST(QuoteArgument, AQuotedArgumentSplitsBackUnchanged) {
  // Backslashes matter before a quote: one that ends an argument could escape the closing quote
  // and swallow what follows. The second byte of 表 is 0x5C, the code of a backslash, but it
  // belongs to the character and must not be counted as one.
  const char* arguments[] = {"plain", "", "two words", "a\"b", "\\\"", "ends\\", "ends\\\\", "a\\b\\\"c", "表\\示\"",
                             "\t tab"};
  for (const char* argument : arguments) {
    std::string line = "program " + QuoteArgument(argument) + " " + QuoteArgument("next");
    std::vector<std::string> split = SplitCommandLine(line.c_str());
    // The empty argument must still yield an element of its own, giving three in all. The check is
    // an ASSERT because the next lines index the result.
    ASSERT_EQ(split.size(), 3u) << argument;
    EXPECT_EQ(split[1], argument);
    EXPECT_EQ(split[2], "next");
  }
}

}  // namespace

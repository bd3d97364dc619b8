/*
 * Checks name matching by wildcard, first on plain strings and then through searches of a scratch
 * folder. Patterns and results are in code page 932 while the names on disk are UTF-8, so a search
 * has to convert before it compares or returns a name. A search hands out one entry at a time from
 * a handle, and the last error tells a normal end from a failure.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/base/wildcard_match.h"
#include "testsupport/scratch_folder.h"

namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// Matching ignores the case of letters. A final ".*" may match nothing, so "data.*" takes "data",
// but not "database", which has another character where the dot should be. In the same way "*.*"
// takes names without a dot.
TEST(Wildcards, WindowsPatternRules) {
  const WildcardCase cases[] = {
      {"*", "anything.txt", true},
      {"*.*", "noextension", true},
      {"*.*", "a.b.c", true},
      {"*.rec", "DATA.REC", true},
      {"*.rec", "data.rec.bak", false},
      {"data.*", "data", true},
      {"data.*", "data.idx", true},
      {"data.*", "database", false},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"A*Z", "abcz", true},
      {"*x*", "box", true},
      {"*x*", "bo", false},
      {"exact.dat", "EXACT.DAT", true},
      {"exact.dat", "exact.da", false},
      // A double-byte character is one character for "?" and is compared as it stands.
      {"?.vr4", "住.vr4", true},
      {"??.vr4", "住.vr4", false},
      {"住所*", "住所録.vr4", true},
      {"住*", "佳所", false},
  };
  for (const WildcardCase& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches)
        << c.pattern << " vs " << Cp932ToUtf8(c.name);
  }
}

// Collects the names into a set because a search promises no order. `error` gets the code that
// ended the search: the failure of the first call, or the end of the entries.
std::set<std::string> Find(const std::string& pattern, DWORD* error = nullptr) {
  std::set<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    if (error) *error = GetLastError();
    return names;
  }
  // FindFirstFileA has already filled `data` with the first entry, so it is stored before the next
  // one is asked for.
  do {
    names.insert(data.cFileName);
  } while (FindNextFileA(find, &data));
  // Read before FindClose, which could replace it.
  if (error) *error = GetLastError();
  EXPECT_TRUE(FindClose(find));
  return names;
}

class FileFind : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("a.rec"), "12345"));
    // The extension in capitals lets "*.rec" show that a search ignores case, while the name comes
    // back as it is on disk.
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("b.REC"), ""));
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("c.idx"), ""));
    ASSERT_TRUE(WriteWholeFile(scratch_.Path(Cp932ToUtf8("住所.vr4")), "x"));
    ASSERT_TRUE(CreateDirectoryA(scratch_.Path("sub").c_str(), nullptr));
  }
  ScratchFolder scratch_;
};

TEST_F(FileFind, PatternsSelectNamesInCodePage932) {
  DWORD error = 0;
  EXPECT_EQ(Find(scratch_.path() + "/*.rec", &error), (std::set<std::string>{"a.rec", "b.REC"}));
  EXPECT_EQ(error, ERROR_NO_MORE_FILES);
  EXPECT_EQ(Find(scratch_.path() + "\\*.vr4"), (std::set<std::string>{"住所.vr4"}));
  EXPECT_EQ(Find(scratch_.path() + "/?.idx"), (std::set<std::string>{"c.idx"}));
  EXPECT_EQ(Find(scratch_.path() + "/*.*"),
            (std::set<std::string>{".", "..", "a.rec", "b.REC", "c.idx", "住所.vr4", "sub"}));
}

TEST_F(FileFind, EntriesCarryAttributesAndSizes) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((scratch_.path() + "/a.rec").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "a.rec");
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
  EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
  // A pattern without wildcards names one entry, so the search ends after it.
  EXPECT_FALSE(FindNextFileA(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  FindClose(find);
  find = FindFirstFileA((scratch_.path() + "/su?").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
  FindClose(find);
}

TEST_F(FileFind, NothingFoundAndBadHandles) {
  DWORD error = 0;
  EXPECT_TRUE(Find(scratch_.path() + "/*.xyz", &error).empty());
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  // A folder that does not exist gives another error than a folder in which nothing matches.
  EXPECT_TRUE(Find(scratch_.path() + "/missing/*", &error).empty());
  EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
  WIN32_FIND_DATAA data;
  EXPECT_FALSE(FindNextFileA(0x12345678, &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(0x12345678));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // A file handle is not a find handle.
  HANDLE file = CreateFileA(scratch_.Path("a.rec").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, 0);
  // The refused call must leave the file open, which the successful CloseHandle after it confirms.
  EXPECT_FALSE(FindClose(file));
  EXPECT_TRUE(CloseHandle(file));
}

}  // namespace

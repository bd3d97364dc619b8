/*
 * Checks the reading and writing of INI files through the private profile calls: how names, values
 * and defaults are matched, how results are cut to the buffer, and which bytes of the file a write
 * may touch. A test first makes a ScratchFolder, then writes a file by its full path under
 * ConfigFolder, calls the API with the bare name, and compares either the result or the whole
 * file. The last tests make writes fail, leave leftovers behind or let two processes write at
 * once, and expect the old contents or all of the new ones.
 */
#include "platform/base/profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/file_faults.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// Has no folder part, so the calls look for it in ConfigFolder, the same place where ConfigFile
// puts it for the tests.
constexpr const char* kIni = "test.ini";

// A file of the Windows directory, made on demand.
std::string ConfigFile(const std::string& name) { return ConfigFolder() + "/" + name; }

std::string GetString(const char* section, const char* key, const char* fallback, DWORD size = 64,
                      DWORD* length = nullptr) {
  // Filled with 0x7F so that bytes the call did not write cannot pass for a terminating NUL.
  std::string buffer(size, '\x7F');
  DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, kIni);
  if (length != nullptr) *length = n;
  // Cut at the length the call returned and not at the first NUL, so a wrong length shows up as
  // wrong text.
  return buffer.substr(0, n);
}

// A list result up to and including its two final NULs.
std::string GetList(const char* section, DWORD size, DWORD* length) {
  std::string buffer(size, '\x7F');
  *length = GetPrivateProfileStringA(section, nullptr, "unused", buffer.data(), size, kIni);
  // An empty list is found at position 0 and gives just its two NULs. If no pair is found, the
  // whole buffer comes back, so the comparison fails and shows what was there.
  size_t end = buffer.find(std::string(2, '\0'));
  return end == std::string::npos ? buffer : buffer.substr(0, end + 2);
}

// The lines cover blanks around names and values, paired and unpaired quotes, an empty value, a
// key without "=", and numbers with a sign, a tail or too many digits. The last section repeats
// General in another case and must lose to the first. The two kana keys differ in CP932 only by
// 0x41 against 0x61, so folding case byte by byte would make them one key.
const char kSample[] =
    "; settings\r\n"
    "[General]\r\n"
    "  Name =  Tessa   \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "Bare\r\n"
    "Number=42abc\r\n"
    "Negative=-17\r\n"
    "Plus=+8\r\n"
    "Letters=abc\r\n"
    "Big=4294967297\r\n"
    "\r\n"
    "[宛名印刷\\はがき]\r\n"
    "ア=1\r\n"
    "ヂ=2\r\n"
    "[general]\r\n"
    "Name=second section of the same name\r\n";

TEST(Profile, ValuesAndDefaultsFollowTheWin32Rules) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini"), kSample));
  // The fallback is for missing keys only: Empty and Bare exist, so they give an empty text and
  // not "d". A fallback loses the blanks at its end but keeps those at its start, and a null one
  // counts as empty.
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    std::string expected;
  } cases[] = {
      {"General", "Name", "d", "Tessa"},
      {"GENERAL", "name", "d", "Tessa"},  // names compare without ASCII case; first section wins
      {"General", "Quoted", "d", "  spaced  "},
      {"General", "Single", "d", "x"},
      {"General", "Half", "d", "\"open"},
      {"General", "Empty", "d", ""},
      {"General", "Bare", "d", ""},
      {"General", "Missing", "fallback  \t", "fallback"},
      {"General", "Missing", "  lead", "  lead"},
      {"General", "Missing", nullptr, ""},
      {"Nowhere", "Name", "d", "d"},
      {"宛名印刷\\はがき", "ア", "d", "1"},
      {"宛名印刷\\はがき", "ヂ", "d", "2"},  // second bytes 0x41 and 0x61 are no letters here
      {"; settings", "x", "d", "d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetString(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
  }
  char buffer[8];
  // A missing file acts like an empty one: the fallback is copied and its length, 1, is returned.
  EXPECT_EQ(GetPrivateProfileStringA("General", "Name", "d", buffer, sizeof buffer, "missing.ini"), 1u);
  EXPECT_STREQ(buffer, "d");
}

TEST(Profile, IntegersReadTheirLeadingDigits) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini"), kSample));
  // Reading stops at the first character that is no digit, so "42abc" gives 42 and "abc" gives 0.
  // The default 5 is for a missing or an empty value, not for text without digits. Big is 2 to the
  // power 32 plus 1, which leaves 1.
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"Number", 42}, {"Negative", -17}, {"Plus", 8},  {"Letters", 0}, {"Single", 0},
      {"Empty", 5},   {"Missing", 5},    {"Big", 1},  // past 32 bits the number wraps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("General", c.key, 5, kIni)), c.expected) << c.key;
  }
  // The call returns an unsigned number, so a default of -1 is recognised only after the cast back
  // to int.
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Nowhere", "Number", -1, kIni)), -1);
}

TEST(Profile, SmallBuffersCutTextsAndLists) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini"), "[A]\nkey=abcdef\n[BB]\n[CCC]\n"));
  // The last byte goes to the NUL, so a buffer of 6 holds "abcde" and returns 5, while 7 is the
  // smallest that holds "abcdef" whole. A cut text therefore returns its size less 1.
  struct TextCase {
    DWORD size;
    DWORD length;
    std::string text;
  } texts[] = {{1, 0, ""}, {4, 3, "abc"}, {6, 5, "abcde"}, {7, 6, "abcdef"}, {20, 6, "abcdef"}};
  for (const TextCase& c : texts) {
    DWORD length = 0;
    EXPECT_EQ(GetString("A", "key", "d", c.size, &length), c.text) << c.size;
    EXPECT_EQ(length, c.length) << c.size;
  }
  // With no buffer nothing can be copied, so the length is 0 even though the key exists.
  EXPECT_EQ(GetPrivateProfileStringA("A", "key", "d", nullptr, 10, kIni), 0u);

  using namespace std::string_literals;
  // The names with a NUL after each take 2 + 3 + 4 = 9 bytes, and the closing NUL, which is not
  // counted, makes 10 the smallest full size. A buffer of 9 keeps 7 bytes, "A", "BB" and "CC" with
  // the NULs between them, and ends with two NULs.
  struct ListCase {
    DWORD size;
    DWORD length;
    std::string list;
  } lists[] = {
      {20, 9, "A\0BB\0CCC\0\0"s},  // fits: each name, then one more NUL
      {10, 9, "A\0BB\0CCC\0\0"s},
      {9, 7, "A\0BB\0CC\0\0"s},    // cut: size - 2, still two NULs at the end
      {4, 2, "A\0\0"s},
      {2, 0, "\0\0"s},
  };
  for (const ListCase& c : lists) {
    DWORD length = 0;
    EXPECT_EQ(GetList(nullptr, c.size, &length), c.list) << c.size;
    EXPECT_EQ(length, c.length) << c.size;
  }
  char names[32];
  EXPECT_EQ(GetPrivateProfileSectionNamesA(names, sizeof names, kIni), 9u);
  // Takes one byte more than the returned 9 to include the closing NUL.
  EXPECT_EQ(std::string(names, 10), "A\0BB\0CCC\0\0"s);
}

TEST(Profile, KeyNamesAndSectionLines) {
  using namespace std::string_literals;
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini"), kSample));
  DWORD length = 0;
  // Name appears once although a second section called general also has it: the keys come from the
  // first matching section, in file order.
  EXPECT_EQ(GetList("General", 200, &length),
            "Name\0Quoted\0Single\0Half\0Empty\0Bare\0Number\0Negative\0Plus\0Letters\0Big\0\0"s);
  EXPECT_EQ(GetList("Nowhere", 200, &length), "\0\0"s);
  EXPECT_EQ(length, 0u);
  char buffer[64];
  DWORD n = GetPrivateProfileSectionA("宛名印刷\\はがき", buffer, sizeof buffer, kIni);
  EXPECT_EQ(std::string(buffer, n + 1), "ア=1\0ヂ=2\0\0"s);
  // A size of 12 leaves 10 characters before the two NULs, just enough for "Name=Tessa". The line
  // in the file has blanks around the key and the value, and they are gone here.
  n = GetPrivateProfileSectionA("General", buffer, 12, kIni);
  EXPECT_EQ(n, 10u);
  EXPECT_EQ(std::string(buffer, 12), "Name=Tessa\0\0"s);
}

TEST(Profile, WritesChangeOnlyTheirOwnLines) {
  ScratchFolder scratch;
  std::string path = ConfigFile("test.ini");
  ASSERT_TRUE(WriteWholeFile(path,
                             "; top comment\r\n"
                             "orphan=1\r\n"
                             "[One]\r\n"
                             "  a = 1  ; not a comment\r\n"
                             "; inner comment\r\n"
                             "b=2\r\n"
                             "\r\n"
                             "[Two]\r\n"
                             "c=3\r\n"));
  // The key is found without regard to case and keeps the file's spelling, "a". The whole rest of
  // the line is replaced, since a semicolon after a value belongs to the value and starts no
  // comment.
  EXPECT_TRUE(WritePrivateProfileStringA("one", "A", "10", kIni));
  // A new key goes after the last line in use of its section, before the blank line that separates
  // it from the next one.
  EXPECT_TRUE(WritePrivateProfileStringA("One", "new", "x", kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("Three", "d", "4", kIni));
  // A null value removes the key's line, but the section header stays even when nothing is left
  // under it.
  EXPECT_TRUE(WritePrivateProfileStringA("Two", "c", nullptr, kIni));
  EXPECT_EQ(ReadWholeFile(path),
            "; top comment\r\n"
            "orphan=1\r\n"
            "[One]\r\n"
            "a=10\r\n"
            "; inner comment\r\n"
            "b=2\r\n"
            "new=x\r\n"
            "\r\n"
            "[Two]\r\n"
            "[Three]\r\n"
            "d=4\r\n");
  // A null key removes the whole section: the header, its keys, the comment inside it and the
  // blank line at its end.
  EXPECT_TRUE(WritePrivateProfileStringA("ONE", nullptr, nullptr, kIni));
  EXPECT_EQ(ReadWholeFile(path),
            "; top comment\r\n"
            "orphan=1\r\n"
            "[Two]\r\n"
            "[Three]\r\n"
            "d=4\r\n");
  // Removing what is not there succeeds and leaves the file alone; so does a flush.
  std::string kept = ReadWholeFile(path);
  EXPECT_TRUE(WritePrivateProfileStringA("Nowhere", nullptr, nullptr, kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("Three", "missing", nullptr, kIni));
  EXPECT_TRUE(WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni));
  EXPECT_EQ(ReadWholeFile(path), kept);
}

TEST(Profile, FilesAreMadeWhereTheirNameSays) {
  ScratchFolder scratch;
  // No folder: the Windows directory. A folder, with "\" and a drive letter: that path.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", "alarm.ini"));
  EXPECT_EQ(ReadWholeFile(ConfigFile("alarm.ini")), "[S]\r\nk=v\r\n");
  std::filesystem::create_directories(scratch.Path("data files"));
  // Builds the path as a Windows program would hand it over, with a drive letter and backslashes;
  // the call has to find its way back to the real folder.
  std::string system = "C:" + SystemPath(scratch.path());
  for (char& c : system) {
    if (c == '/') c = '\\';
  }
  std::string companion = system + "\\data files\\family.ini";
  EXPECT_TRUE(WritePrivateProfileStringA("OpenFileInfo", "VORNAP", "Open中(L)", companion.c_str()));
  EXPECT_EQ(ReadWholeFile(scratch.Path("data files/family.ini")), "[OpenFileInfo]\r\nVORNAP=Open中(L)\r\n");
  // A name that differs only in case finds the file, as on Windows.
  char buffer[16];
  GetPrivateProfileStringA("s", "K", "", buffer, sizeof buffer, "ALARM.INI");
  EXPECT_STREQ(buffer, "v");
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "w", "Alarm.Ini"));
  EXPECT_EQ(ReadWholeFile(ConfigFile("alarm.ini")), "[S]\r\nk=w\r\n");
  // The write under a third spelling has to go into the existing file. A second file beside it
  // would split the settings between the two.
  EXPECT_FALSE(std::filesystem::exists(ConfigFile("Alarm.Ini")));
  // Removing from a file that does not exist makes none.
  EXPECT_TRUE(WritePrivateProfileStringA("S", nullptr, nullptr, "none.ini"));
  EXPECT_FALSE(std::filesystem::exists(ConfigFile("none.ini")));
  // A file without "\r" keeps its line ends.
  ASSERT_TRUE(WriteWholeFile(ConfigFile("unix.ini"), "[S]\nk=v\n"));
  EXPECT_TRUE(WritePrivateProfileStringA("S", "j", "u", "unix.ini"));
  EXPECT_EQ(ReadWholeFile(ConfigFile("unix.ini")), "[S]\nk=v\nj=u\n");
}

TEST(Profile, WritesThatWouldBreakTheFileAreRefused) {
  ScratchFolder scratch;
  std::string path = ConfigFile("test.ini");
  ASSERT_TRUE(WriteWholeFile(path, "[S]\r\nk=v\r\n"));
  // If written as given, these names and values would read back as something else: a line break
  // would start a new line, "a=b" would end the key at "a", ";x" would be a comment, "[x]" a
  // section header, and a "]" would end the section name early.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* file;
    DWORD error;
  } cases[] = {
      {"S", "k", "two\r\nlines", kIni, ERROR_INVALID_PARAMETER},
      {"S", "a=b", "v", kIni, ERROR_INVALID_PARAMETER},
      {"S", "[x]", "v", kIni, ERROR_INVALID_PARAMETER},
      {"S", ";x", "v", kIni, ERROR_INVALID_PARAMETER},
      {"S]x", "k", "v", kIni, ERROR_INVALID_PARAMETER},
      {"S\nT", "k", "v", kIni, ERROR_INVALID_PARAMETER},
      {nullptr, "k", "v", kIni, ERROR_INVALID_PARAMETER},
      {"S", "k", "v", nullptr, ERROR_INVALID_PARAMETER},
      {"S", "k", "v", "no such folder/x.ini", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // Cleared before each case so that the error of the case before cannot pass for this one's.
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, c.file)) << c.key;
    EXPECT_EQ(GetLastError(), c.error) << c.key;
  }
  EXPECT_EQ(ReadWholeFile(path), "[S]\r\nk=v\r\n");
}

TEST(Profile, WholeSectionsAreReplacedAndRemoved) {
  ScratchFolder scratch;
  std::string path = ConfigFile("test.ini");
  ASSERT_TRUE(WriteWholeFile(path, "[A]\r\nold=1\r\n; gone with it\r\n\r\n[B]\r\nb=1\r\n[a]\r\nmore=2\r\n"));
  // The new contents are a list of lines with a NUL after each and one more at the end, which the
  // literal supplies. They replace all lines of the section, its comment included, but the blank
  // line before [B] stays. The later section [a] counts as the same name and goes as well.
  EXPECT_TRUE(WritePrivateProfileSectionA("A", "x=1\0y=2\0", kIni));
  EXPECT_EQ(ReadWholeFile(path), "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nb=1\r\n");
  EXPECT_TRUE(WritePrivateProfileSectionA("C", "z=3\0", kIni));
  EXPECT_TRUE(WritePrivateProfileSectionA("B", nullptr, kIni));
  // C was added at the end of the file, after B, and removing B left the blank line that had stood
  // before it.
  EXPECT_EQ(ReadWholeFile(path), "[A]\r\nx=1\r\ny=2\r\n\r\n[C]\r\nz=3\r\n");
  // A line like this would read back as the start of another section, so it is refused here just
  // as it is as a key.
  EXPECT_FALSE(WritePrivateProfileSectionA("A", "[evil]\0", kIni));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Profile, AFailedWriteLeavesTheOldFile) {
  ScratchFolder scratch;
  std::string path = ConfigFile("test.ini");
  std::string before = "[S]\r\nk=v\r\n";
  ASSERT_TRUE(WriteWholeFile(path, before));
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  // The limit is the size of the old file, 10 bytes, so writing the longer new contents has to
  // fail partway.
  tight.rlim_cur = before.size();
  // Going over the limit raises SIGXFSZ, which would end the test program. When it is ignored, the
  // write fails with an error instead.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  BOOL written = WritePrivateProfileStringA("S", "k", "a much longer value", kIni);
  // Put back before anything is checked, because the limit holds for the whole process and would
  // also hit other files it writes.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_NE(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(ReadWholeFile(path), before);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST(Profile, AFullDiskOrAFailedRenameLeavesTheOldFile) {
  ScratchFolder scratch;
  std::string path = ConfigFile("test.ini");
  std::string before = "[S]\r\nk=v\r\n";
  ASSERT_TRUE(WriteWholeFile(path, before));
  // The new contents take 15 bytes, so with room for only 4 the write fails partway through.
  FillDiskAfter("test.ini", 4);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "longer", kIni));
  ResetFileFaults();
  EXPECT_EQ(ReadWholeFile(path), before);
  // This time the new contents can be written and it is the step that gives them the file's name
  // that fails.
  FailNthFileCall(FileOperation::Move, "test.ini", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "longer", kIni));
  ResetFileFaults();
  EXPECT_EQ(ReadWholeFile(path), before);
  // The same call now succeeds, which shows that the faults caused the failures above and that
  // they left nothing behind to block a later write.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "longer", kIni));
  EXPECT_EQ(GetString("S", "k", ""), "longer");
}

TEST(Profile, TemporaryFilesOfAnInterruptedWriteAreCleared) {
  ScratchFolder scratch;
  // Left by a writer that died between making its new file and renaming it.
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini.tmp-4242-0"), "[S]\r\nk=half"));
  // Begins like a temporary file but has no pair of numbers after "tmp-", so it must not be taken
  // for one and removed.
  ASSERT_TRUE(WriteWholeFile(ConfigFile("test.ini.tmp-notes"), "the user's own"));
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", kIni));
  EXPECT_FALSE(std::filesystem::exists(ConfigFile("test.ini.tmp-4242-0")));
  EXPECT_EQ(ReadWholeFile(ConfigFile("test.ini.tmp-notes")), "the user's own");
  EXPECT_EQ(ReadWholeFile(ConfigFile("test.ini")), "[S]\r\nk=v\r\n");
}

TEST(Profile, TwoProcessesWritingAtOnceLoseNothing) {
  ScratchFolder scratch;
  constexpr int kEach = 40;
  ChildProcess child("platform_base_helper", {"profile_write_keys", kIni, "Race", "child", std::to_string(kEach)});
  // The child reports that it is ready and then waits for the word, so that both loops start at
  // nearly the same time and their writes overlap.
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");
  for (int i = 0; i < kEach; ++i) {
    std::string key = "parent" + std::to_string(i);
    // A write replaces the whole file, so if the two processes did not take turns, one could put
    // back a copy that lacks the key the other had just added.
    ASSERT_TRUE(WritePrivateProfileStringA("Race", key.c_str(), std::to_string(i).c_str(), kIni));
  }
  EXPECT_EQ(child.ReadLine(), "done");
  EXPECT_EQ(child.Wait(), 0);
  for (const char* prefix : {"parent", "child"}) {
    for (int i = 0; i < kEach; ++i) {
      std::string key = prefix + std::to_string(i);
      // The values run from 0 to 39, so the default of -1 can only mean that a key was lost.
      EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Race", key.c_str(), -1, kIni)), i) << key;
    }
  }
}

}  // namespace

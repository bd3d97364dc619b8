#include "data/settings/prefs_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "data/core/file_error.h"
#include "platform/base/file_faults.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/base/registry.h"
#include "testsupport/scratch_folder.h"

namespace {

// Runs each test against the registry form and the ini form of one store.
class PrefsStore : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    MakePrefsPath("VRN2000.INI", registry() ? kPrefsInRegistry : kPrefsInWindowsFolder, location_);
  }
  bool registry() const { return GetParam(); }
  const char* location() const { return location_; }

  std::string GetString(const char* section, const char* key, DWORD size = 64) {
    char buffer[300];
    RegKeyGetString(section, key, "default", buffer, size, location_, registry());
    return buffer;
  }

 private:
  ScratchFolder scratch_;
  char location_[MAX_PATH];
};

TEST_P(PrefsStore, ValuesAreWrittenAndReadBack) {
  EXPECT_EQ(RegKeyWriteString("ﾕｰｻﾞｰ情報", "利用者", "山田太郎", location(), registry()), 0);
  EXPECT_EQ(RegKeyWriteInt("環境", "count", -42, location(), registry()), 0);
  EXPECT_EQ(GetString("ﾕｰｻﾞｰ情報", "利用者"), "山田太郎");
  EXPECT_EQ(RegKeyGetInt("環境", "count", 7, location(), registry()), -42);
  EXPECT_EQ(GetString("ﾕｰｻﾞｰ情報", "missing"), "default");
  EXPECT_EQ(GetString("missing", "利用者"), "default");
  EXPECT_EQ(RegKeyGetInt("環境", "missing", 7, location(), registry()), 7);
  // A section below a section: sub-keys in the registry, part of the name in an ini file.
  EXPECT_EQ(RegKeyWriteString("宛名印刷\\はがき", "用紙1", "1,年賀はがき", location(), registry()), 0);
  EXPECT_EQ(GetString("宛名印刷\\はがき", "用紙1"), "1,年賀はがき");
  EXPECT_EQ(RegKeyCheck(location(), "", registry()), 1);
  EXPECT_EQ(LastStoreError(), 0);
}

TEST_P(PrefsStore, NumberedListEndsAtTheFirstGap) {
  for (int n : {1, 2, 4, 5}) {
    std::string key = "祝日" + std::to_string(n);
    RegKeyWriteString("休日・祝日", key.c_str(), "x", location(), registry());
  }
  EXPECT_EQ(RegKeyGetCount("休日・祝日", "祝日", location(), registry()), 2);
  EXPECT_EQ(RegKeyGetCount("missing", "祝日", location(), registry()), 0);
}

// However long an entry is (beyond the 260 bytes an entry is read into), it counts.
TEST_P(PrefsStore, NumberedListCountsLongEntries) {
  std::string longText(700, 'w');
  for (int n = 1; n <= 3; ++n) {
    std::string key = "祝日" + std::to_string(n);
    RegKeyWriteString("休日・祝日", key.c_str(), n == 2 ? longText.c_str() : "x", location(), registry());
  }
  EXPECT_EQ(RegKeyGetCount("休日・祝日", "祝日", location(), registry()), 3);
}

TEST_P(PrefsStore, SurplusEntriesGoAndTheRestStays) {
  for (int n = 1; n <= 5; ++n) {
    std::string key = "祝日" + std::to_string(n);
    RegKeyWriteString("休日・祝日", key.c_str(), "x", location(), registry());
  }
  RegKeyWriteString("休日・祝日", "other", "kept", location(), registry());
  EXPECT_EQ(DeleteSurplusEntries("休日・祝日", "祝日", location(), 3, registry()), 0);
  EXPECT_EQ(RegKeyGetCount("休日・祝日", "祝日", location(), registry()), 3);
  EXPECT_EQ(GetString("休日・祝日", "祝日4"), "default");
  EXPECT_EQ(GetString("休日・祝日", "祝日5"), "default");
  EXPECT_EQ(GetString("休日・祝日", "other"), "kept");
  // A section not written yet has nothing to remove, and that is no error.
  ClearFileError();
  EXPECT_EQ(DeleteSurplusEntries("元号", "元号", location(), 0, registry()), 0);
  EXPECT_EQ(GetFileError(), 0);
}

TEST_P(PrefsStore, SectionsAreDeletedWithWhatIsBelowThem) {
  RegKeyWriteString("宛名印刷", "用紙分類1", "1,はがき", location(), registry());
  RegKeyWriteString("宛名印刷\\はがき", "用紙1", "1,年賀はがき", location(), registry());
  RegKeyWriteString("環境", "version", "04.00", location(), registry());
  EXPECT_EQ(RegKeyDelete("宛名印刷", location(), registry()), 0);
  EXPECT_EQ(GetString("宛名印刷", "用紙分類1"), "default");
  if (registry()) {
    EXPECT_EQ(GetString("宛名印刷\\はがき", "用紙1"), "default");
  }
  EXPECT_EQ(GetString("環境", "version"), "04.00");
  EXPECT_EQ(RegKeyDelete("never there", location(), registry()), 0);
}

INSTANTIATE_TEST_SUITE_P(BothStores, PrefsStore, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Registry" : "IniFile"; });

TEST(PrefsStoreRegistry, StoredTextsCarryNoNulAndMustFitTheBuffer) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteString("s", "k", "abcd", location, TRUE), 0);
  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(location) + "\\s").c_str(), 0,
                          KEY_READ, &key), 0);
  DWORD type = 0;
  DWORD size = 0;
  char stored[16];
  size = sizeof stored;
  ASSERT_EQ(RegQueryValueExA(key, "k", nullptr, &type, reinterpret_cast<BYTE*>(stored), &size), 0);
  RegCloseKey(key);
  EXPECT_EQ(type, REG_SZ);
  char buffer[8];
  RegKeyGetString("s", "k", "def", buffer, 5, location, TRUE);
  EXPECT_STREQ(buffer, "abcd");
  RegKeyGetString("s", "k", "def", buffer, 4, location, TRUE);
  EXPECT_STREQ(buffer, "def");
}

// A value that is not a text (an integer, four bytes) read as a text into a buffer it fills
// exactly is ended inside the buffer: the last byte gives way to the NUL, nothing past it is
// touched.
TEST(PrefsStoreRegistry, ANonTextValueThatFillsTheBufferIsEndedInsideIt) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteInt("s", "n", 0x41424344, location, TRUE), 0);
  struct Guarded {
    char buffer[4];
    char after[4];
  } guarded;
  std::memset(&guarded, 'x', sizeof guarded);
  EXPECT_EQ(RegKeyGetString("s", "n", "def", guarded.buffer, sizeof guarded.buffer, location, TRUE), 3);
  EXPECT_EQ(std::string(guarded.buffer, 3), "DCB");
  EXPECT_EQ(guarded.buffer[3], '\0');
  EXPECT_EQ(std::string(guarded.after, sizeof guarded.after), "xxxx");
  // With room to spare the four bytes are all kept.
  char roomy[8];
  EXPECT_EQ(RegKeyGetString("s", "n", "def", roomy, sizeof roomy, location, TRUE), 4);
  EXPECT_STREQ(roomy, "DCBA");
}

TEST(PrefsStoreIni, AnEmptyEntryEndsAnIniList) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("alarm.ini", kPrefsInWindowsFolder, location);
  RegKeyWriteString("区分", "区分1", "a", location, FALSE);
  RegKeyWriteString("区分", "区分2", "b", location, FALSE);
  RegKeyWriteString("区分", "区分3", "", location, FALSE);
  RegKeyWriteString("区分", "区分4", "d", location, FALSE);
  EXPECT_EQ(RegKeyGetCount("区分", "区分", location, FALSE), 2);
  EXPECT_EQ(RegKeyCheck(location, "区分", FALSE), 1);
  MakePrefsPath("missing.ini", kPrefsInWindowsFolder, location);
  EXPECT_EQ(RegKeyCheck(location, "", FALSE), 0);
}

// A value in a new section of the registry store costs one replacement of the store's file,
// and a replacement that fails is the write's failure.
TEST(PrefsStoreRegistry, ANewSectionAndItsValueAreOneReplacement) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  StartCountingFileCalls();
  EXPECT_EQ(RegKeyWriteInt("新しい区分", "n", 5, location, TRUE), 0);
  EXPECT_EQ(RegKeyWriteString("別の区分", "s", "値", location, TRUE), 0);
  EXPECT_EQ(CountFileCalls(FileOperation::Move, "current_user.reg"), 2);
  EXPECT_EQ(RegKeyGetInt("新しい区分", "n", 0, location, TRUE), 5);
  FailNthFileCall(FileOperation::Move, "current_user.reg", 1, ERROR_ACCESS_DENIED);
  EXPECT_NE(RegKeyWriteInt("三つ目の区分", "n", 6, location, TRUE), 0);
  ResetFileFaults();
  EXPECT_EQ(RegKeyGetInt("三つ目の区分", "n", 0, location, TRUE), 0);
  EXPECT_EQ(RegKeyCheck(location, "三つ目の区分", TRUE), 0);
}

// A process id no process can have: ids stay below the kernel's limit.
long UnusedProcessId() {
  long limit = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> limit;
  return limit > 0 ? limit : 0x7FFFFFFF;
}

struct MissingIni {
  const char* name;
  long writer;  // the process whose temporary file lies beside the missing file; 0: none
  bool looksAgain;
};

const MissingIni kMissingInis[] = {
    {"NobodyWritesIt", 0, false},
    {"ADeadWritersTemporaryLiesBesideIt", -1, false},
    {"ALiveWriterIsMakingIt", 1, true},
};

class PrefsStoreMissingIni : public ::testing::TestWithParam<MissingIni> {};

// A missing ini file is looked for once; only while a running writer's replacement is making
// it is it looked for again, until the wait runs out.
TEST_P(PrefsStoreMissingIni, IsLookedForAgainOnlyWhileAWriterIsMakingIt) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("alarm.ini", kPrefsInWindowsFolder, location);
  std::string path = NativePath(location);
  long writer = GetParam().writer < 0 ? UnusedProcessId() : GetParam().writer > 0 ? getpid() : 0;
  if (writer != 0) std::ofstream(path + ".tmp-" + std::to_string(writer) + "-0") << "[version]";
  StartCountingFileCalls();
  EXPECT_EQ(RegKeyCheck(location, "version", FALSE), 0);
  int looks = CountFileCalls(FileOperation::GetAttributes, path);
  if (GetParam().looksAgain) EXPECT_GT(looks, 1);
  else EXPECT_EQ(looks, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreMissingIni, ::testing::ValuesIn(kMissingInis),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStorePath, LocationsOfTheThreePlaces) {
  ScratchFolder scratch;
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  EXPECT_STREQ(location, "SOFTWARE\\Quenmar Tolvane\\VRN2000\\VRN2000.INI");
  MakePrefsPath("alarm.ini", kPrefsInWindowsFolder, location);
  EXPECT_EQ(NativePath(location), ConfigFolder() + "/alarm.ini");
  MakePrefsPath("/some/where/own.ini", 2, location);
  EXPECT_STREQ(location, "/some/where/own.ini");
  char path[64];
  JoinFolderAndName("C:\\WINDOWS\\", "a.ini", path, sizeof path);
  EXPECT_STREQ(path, "C:\\WINDOWS\\a.ini");
  JoinFolderAndName("C:\\WINDOWS", "a.ini", path, sizeof path);
  EXPECT_STREQ(path, "C:\\WINDOWS\\a.ini");
  // A folder ending in 表 (whose second byte is a backslash byte) still gets its separator.
  JoinFolderAndName("C:\\表", "a.ini", path, sizeof path);
  EXPECT_STREQ(path, "C:\\表\\a.ini");
}

TEST(PrefsStoreErrors, AFailedWriteReturnsItsCodeAndKeepsTheFirstFileError) {
  ScratchFolder scratch;
  std::string blocked = scratch.Path("file");
  ASSERT_TRUE(WriteWholeFile(blocked, "x"));
  std::string location = SystemPath(blocked + "/below/x.ini");  // a file stands in the way
  ClearFileError();
  LONG code = RegKeyWriteString("s", "k", "v", location.c_str(), FALSE);
  EXPECT_NE(code, 0);
  EXPECT_EQ(GetFileError(), code);
  EXPECT_EQ(LastStoreError(), code);
  SetFileError(1101);
  ClearFileError();
  SetFileError(3);
  RegKeyWriteInt("s", "k", 1, location.c_str(), FALSE);
  EXPECT_EQ(GetFileError(), 3);
}

}  // namespace

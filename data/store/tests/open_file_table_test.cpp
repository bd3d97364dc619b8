#include "data/store/open_file_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/settings/debug_mode.h"
#include "data/settings/prefs_store.h"
#include "platform/base/file_faults.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string KeyFile() { return ConfigFolder() + "/VRNFILE.004"; }

OpenFileTable ReadKeyFile() {
  OpenFileTable table = {};
  std::string bytes = ReadWholeFile(KeyFile());
  std::memcpy(&table, bytes.data(), std::min(bytes.size(), sizeof table));
  return table;
}

void WriteKeyFile(const OpenFileTable& table) {
  ASSERT_TRUE(WriteWholeFile(KeyFile(), std::string(reinterpret_cast<const char*>(&table), sizeof table)));
}

std::string Open(const char* path, HWND window, int16_t expected) {
  Library().ownerWindow = window;
  char prefix[16] = "unset";
  EXPECT_EQ(CheckOpenFile(path, prefix, nullptr), expected) << path;
  return prefix;
}

int16_t Close(const char* path, HWND window) {
  Library().ownerWindow = window;
  return CheckCloseFile(path);
}

class OpenFileTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Library().ownerWindow = 0;
    ResetFileFaults();
  }
  ScratchFolder scratch;
};

TEST_F(OpenFileTableTest, FirstOpenCreatesTheKeyFileWithPrefixD000) {
  EXPECT_EQ(CheckFileName("/data/family", nullptr), 0);
  OpenFileEntry entry;
  Library().ownerWindow = 0x101;
  char prefix[16];
  ASSERT_EQ(CheckOpenFile("/data/family", prefix, &entry), 0);
  EXPECT_STREQ(prefix, "d000");
  EXPECT_EQ(int(entry.openCount), 1);
  EXPECT_EQ(HWND(entry.windows[0]), 0x101u);

  OpenFileTable table = ReadKeyFile();
  EXPECT_EQ(ReadWholeFile(KeyFile()).size(), sizeof(OpenFileTable));
  EXPECT_EQ(int(table.prefixCounter), 1);
  EXPECT_STREQ(table.entries[0].path, "/data/family");
  EXPECT_STREQ(table.entries[0].prefix, "d000");
  EXPECT_EQ(table.entries[1].path[0], '\0');
  EXPECT_EQ(CheckFileName("/DATA/FAMILY", prefix), 1);
  EXPECT_STREQ(prefix, "d000");
}

TEST_F(OpenFileTableTest, SecondOpenJoinsAndTheLastCloseRemovesTheEntry) {
  EXPECT_EQ(Open("/data/family", 0x101, 0), "d000");
  EXPECT_EQ(Open("/DATA/Family", 0x202, 1), "d000");
  OpenFileTable table = ReadKeyFile();
  EXPECT_EQ(int(table.entries[0].openCount), 2);
  EXPECT_EQ(HWND(table.entries[0].windows[1]), 0x202u);
  EXPECT_EQ(int(table.prefixCounter), 1);
  EXPECT_EQ(GetOpenCountState("/data/family"), 1);

  EXPECT_EQ(Close("/data/family", 0x101), 1);
  EXPECT_EQ(Close("/data/family", 0x202), 0);
  EXPECT_EQ(ReadKeyFile().entries[0].path[0], '\0');
  EXPECT_EQ(GetOpenCountState("/data/family"), -1);
}

TEST_F(OpenFileTableTest, ClosingWithoutAnOpenOfTheWindowChangesNothing) {
  Open("/data/family", 0x101, 0);
  std::string before = ReadWholeFile(KeyFile());
  EXPECT_EQ(Close("/data/family", 0x303), -1);
  EXPECT_EQ(Close("/data/other", 0x101), -1);
  EXPECT_EQ(ReadWholeFile(KeyFile()), before);
}

TEST_F(OpenFileTableTest, ClosingAMiddleEntryMovesTheLaterOnesUp) {
  const char* paths[] = {"/d/a", "/d/b", "/d/c", "/d/e", "/d/f"};
  for (const char* path : paths) Open(path, 0x101, 0);
  EXPECT_EQ(Close("/d/c", 0x101), 0);
  OpenFileTable table = ReadKeyFile();
  EXPECT_STREQ(table.entries[2].path, "/d/e");
  EXPECT_STREQ(table.entries[2].prefix, "d003");
  EXPECT_STREQ(table.entries[3].path, "/d/f");
  EXPECT_EQ(table.entries[4].path[0], '\0');
  OpenFileEntry empty = {};
  EXPECT_EQ(std::memcmp(&table.entries[4], &empty, sizeof empty), 0);
}

TEST_F(OpenFileTableTest, TheSeventeenthFileCannotBeRegistered) {
  for (int i = 0; i < kOpenFileEntries; ++i) Open(("/d/file" + std::to_string(i)).c_str(), 0x101, 0);
  std::string before = ReadWholeFile(KeyFile());
  Open("/d/one-more", 0x101, -1);
  char prefix[16] = "kept";
  EXPECT_EQ(GetTempPrefix(prefix), -1);
  EXPECT_STREQ(prefix, "kept");
  EXPECT_EQ(ReadWholeFile(KeyFile()), before);
}

TEST_F(OpenFileTableTest, PrefixesTakeTheLastThreeDigitsOfTheCounter) {
  struct Case {
    uint16_t counter;
    const char* prefix;
  } cases[] = {{0, "d000"}, {7, "d007"}, {999, "d999"}, {1000, "d000"}, {1234, "d234"}, {65535, "d535"}};
  for (const Case& c : cases) {
    char prefix[16];
    FormatTempPrefix(c.counter, prefix);
    EXPECT_STREQ(prefix, c.prefix) << c.counter;
  }
  OpenFileTable table = {};
  table.prefixCounter = 999;
  WriteKeyFile(table);
  EXPECT_EQ(Open("/d/a", 0x101, 0), "d999");
  EXPECT_EQ(Open("/d/b", 0x101, 0), "d000");
  EXPECT_EQ(int(ReadKeyFile().prefixCounter), 1001);
}

TEST_F(OpenFileTableTest, ANewPrefixIsNeverOneInUse) {
  // A working file left in the temporary folder and an entry both hold their prefixes.
  ASSERT_TRUE(WriteWholeFile(TempFolder() + "/d000scjl4.rec", "left"));
  OpenFileTable table = {};
  table.prefixCounter = 1;
  std::strcpy(table.entries[0].path, "/d/held");
  std::strcpy(table.entries[0].prefix, "d001");
  table.entries[0].openCount = 1;
  WriteKeyFile(table);
  table = ReadKeyFile();
  table.prefixCounter = 0;
  WriteKeyFile(table);
  EXPECT_EQ(Open("/d/new", 0x101, 0), "d002");
}

TEST_F(OpenFileTableTest, AStoredPrefixOfAnotherFormIsRefused) {
  for (const char* bad : {"../x", "d12", "d1234", "x001", "d0a1"}) {
    OpenFileTable table = {};
    std::strcpy(table.entries[0].path, "/d/planted");
    std::strcpy(table.entries[0].prefix, bad);
    table.entries[0].openCount = 1;
    WriteKeyFile(table);
    Open("/d/planted", 0x101, -1);
    EXPECT_EQ(int(ReadKeyFile().entries[0].openCount), 1) << bad;
  }
}

TEST_F(OpenFileTableTest, AShortKeyFileReadsAsZeros) {
  ASSERT_TRUE(WriteWholeFile(KeyFile(), std::string("\x05\x00", 2)));
  EXPECT_EQ(Open("/d/a", 0x101, 0), "d005");
  EXPECT_EQ(ReadWholeFile(KeyFile()).size(), sizeof(OpenFileTable));
}

TEST_F(OpenFileTableTest, AnUnnamedFileIsEnteredAsNew) {
  char prefix[16];
  Library().ownerWindow = 0x101;
  ASSERT_EQ(GetTempPrefix(prefix), 0);
  EXPECT_STREQ(prefix, "d000");
  EXPECT_STREQ(ReadKeyFile().entries[0].path, kNewFileName);
  EXPECT_EQ(Open("", 0x202, 1), "d000");
  EXPECT_EQ(Close(nullptr, 0x101), 1);
  EXPECT_EQ(Close("", 0x202), 0);
}

TEST_F(OpenFileTableTest, ChangingTheNameMovesTheOpen) {
  Open("/d/old", 0x101, 0);
  Open("/d/old", 0x202, 1);
  std::string before = ReadWholeFile(KeyFile());
  Library().ownerWindow = 0x101;
  EXPECT_EQ(ChangeOpenFileName("/D/OLD", "/d/old", "d000"), 0);
  EXPECT_EQ(ReadWholeFile(KeyFile()), before);
  EXPECT_EQ(ChangeOpenFileName("/d/new", "/d/old", "d000"), 0);
  OpenFileTable table = ReadKeyFile();
  EXPECT_STREQ(table.entries[0].path, "/d/old");
  EXPECT_EQ(int(table.entries[0].openCount), 1);
  EXPECT_STREQ(table.entries[1].path, "/d/new");
  EXPECT_EQ(HWND(table.entries[1].windows[0]), 0x101u);
}

TEST_F(OpenFileTableTest, AFailedWriteIsReportedAndLeavesTheTable) {
  Open("/d/a", 0x101, 0);
  std::string before = ReadWholeFile(KeyFile());
  FailNthFileCall(FileOperation::Write, "VRNFILE.004", 1, ERROR_DISK_FULL);
  ClearFileError();
  Open("/d/b", 0x101, -1);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_DISK_FULL));
  EXPECT_EQ(ReadWholeFile(KeyFile()), before);
}

TEST_F(OpenFileTableTest, AnUnreadableTableRegistersNothing) {
  Open("/d/a", 0x101, 0);
  FailNthFileCall(FileOperation::Read, "VRNFILE.004", 1, ERROR_READ_FAULT);
  EXPECT_EQ(Open("/d/b", 0x101, -1), "d000");
  EXPECT_STREQ(ReadKeyFile().entries[1].path, "");
}

TEST_F(OpenFileTableTest, AProgramKilledWhileHoldingTheTableDoesNotBlockTheNext) {
  ChildProcess holder("vrnfile_helper", {"hold_key_file"});
  ASSERT_EQ(holder.ReadLine(), "holding");
  holder.Kill();
  EXPECT_EQ(Open("/d/a", 0x101, 0), "d000");
}

TEST_F(OpenFileTableTest, TheDebugLogNamesEachOperationAndItsResult) {
  char location[MAX_PATH];
  MakePrefsPath("VRN2000.INI", kPrefsInRegistry, location);
  ASSERT_EQ(RegKeyWriteInt("", "DebugLog", kDebugOverwrite, location, TRUE), 0);
  ASSERT_EQ(ReadDebugMode(), kDebugOverwrite);
  char logFile[MAX_PATH];
  DebugLogPath(0, logFile, sizeof logFile);
  ASSERT_EQ(OpenDebugLog(logFile), 1);
  Open("/d/a", 0x1a, 0);
  Open("/d/a", 0x2b, 1);
  Close("/d/a", 0x1a);
  Close("/d/b", 0x1a);
  CloseDebugLog();
  SetDebugModeInUse(kDebugOff);
  std::string log = ReadWholeFile(DataFolder() + "/Log_Vrn.txt");
  for (const char* line : {" <CheckOpenFile> File=/d/a Temp=d000 result=OK HWND=1a OpenCount=1",
                           " <CheckOpenFile> File=/d/a Temp=d000 result=他で使用中 HWND=2b OpenCount=2",
                           " <CheckCloseFile> File=/d/a result=他で使用中 HWND=1a OpenCount=1",
                           " <CheckCloseFile> File=/d/b result=ｴﾗｰ HWND=1a OpenCount=-1"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace

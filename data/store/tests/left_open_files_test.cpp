#include "data/store/left_open_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include "data/core/library_state.h"
#include "data/core/window_liveness.h"
#include "data/store/open_file_table.h"
#include "platform/base/folders.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// Stand-in of the window layer: the windows the test declares live.
std::set<HWND> LiveWindows;
BOOL StandInIsWindow(HWND window) { return LiveWindows.count(window) != 0 ? TRUE : FALSE; }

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

void SetEntry(OpenFileTable& table, int index, const char* path, const char* prefix, uint16_t count,
              std::initializer_list<HWND> windows) {
  OpenFileEntry& entry = table.entries[index];
  std::strcpy(entry.path, path);
  std::strcpy(entry.prefix, prefix);
  entry.openCount = count;
  int slot = 0;
  for (HWND window : windows) entry.windows[slot++] = window;
}

std::string Temp(const std::string& name) { return TempFolder() + "/" + name; }

bool Exists(const std::string& path) { return !ReadWholeFile(path).empty(); }

class LeftOpenFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LiveWindows.clear();
    SetWindowLivenessCheck(&StandInIsWindow);
  }
  void TearDown() override { SetWindowLivenessCheck(nullptr); }
  ScratchFolder scratch;
  ScriptedResponder responder;
};

TEST_F(LeftOpenFilesTest, WithoutTheWindowLayerNothingIsTouched) {
  SetWindowLivenessCheck(nullptr);
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  EXPECT_EQ(CheckLeftOpenFiles(), 1);
  EXPECT_EQ(int(ReadKeyFile().entries[0].openCount), 1);
  EXPECT_TRUE(responder.asked().empty());
}

TEST_F(LeftOpenFilesTest, ACountAboveTheLiveOpenersDropsWithoutAQuestion) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 2, {0x101, 0x202});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  LiveWindows = {0x202};
  CheckLeftOpenFiles();
  table = ReadKeyFile();
  EXPECT_EQ(int(table.entries[0].openCount), 1);
  EXPECT_EQ(HWND(table.entries[0].windows[0]), 0u);
  EXPECT_EQ(HWND(table.entries[0].windows[1]), 0x202u);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_TRUE(Exists(Temp("d000scjl4.rec")));
}

TEST_F(LeftOpenFilesTest, YesDeletesOnlyTheEntrysOwnWorkingFiles) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  SetEntry(table, 1, "/d/work", "d001", 1, {0x202});
  WriteKeyFile(table);
  for (const char* name : {"d000scjl4.rec", "d000scjl4.idx", "d000adrs4.vix", "d000btmp4.rec", "d000user4.rec",
                           "d001scjl4.rec", "d0000.txt", "notes.rec"})
    ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
  LiveWindows = {0x202};
  responder.Script({IDYES});
  CheckLeftOpenFiles();

  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text,
            "「family.VR4」のﾌｧｲﾙは前回正常に終了していません。\n中間ﾌｧｲﾙを削除してもよいですか？");
  EXPECT_EQ(responder.asked()[0].type, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
  for (const char* gone : {"d000scjl4.rec", "d000scjl4.idx", "d000adrs4.vix", "d000btmp4.rec", "d000user4.rec"})
    EXPECT_FALSE(Exists(Temp(gone))) << gone;
  for (const char* kept : {"d001scjl4.rec", "d0000.txt", "notes.rec"}) EXPECT_TRUE(Exists(Temp(kept))) << kept;
  table = ReadKeyFile();
  EXPECT_STREQ(table.entries[0].path, "/d/work");
  EXPECT_EQ(table.entries[1].path[0], '\0');
}

TEST_F(LeftOpenFilesTest, NoKeepsTheEntryWithCountZeroForTheNextOpenToJoin) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  responder.Script({IDNO});
  CheckLeftOpenFiles();
  EXPECT_EQ(responder.asked().size(), 1u);
  EXPECT_TRUE(Exists(Temp("d000scjl4.rec")));
  EXPECT_EQ(int(ReadKeyFile().entries[0].openCount), 0);

  Library().ownerWindow = 0x303;
  char prefix[16];
  EXPECT_EQ(CheckOpenFile("/d/family", prefix, nullptr), 1);
  EXPECT_STREQ(prefix, "d000");
}

TEST_F(LeftOpenFilesTest, EntriesWithoutWorkingFilesOrWithAForeignPrefixGoQuietly) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/gone", "d000", 1, {0x101});
  SetEntry(table, 1, "/d/planted", "../x", 1, {0x102});
  SetEntry(table, 2, kNewFileName, "d002", 1, {0x103});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("../xscjl4.rec"), "x"));
  ASSERT_TRUE(WriteWholeFile(Temp("d002memo4.rec"), "x"));
  responder.Script({IDNO});
  CheckLeftOpenFiles();
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_NE(responder.asked()[0].text.find("「新規」"), std::string::npos);
  EXPECT_TRUE(Exists(Temp("../xscjl4.rec")));
  table = ReadKeyFile();
  EXPECT_STREQ(table.entries[0].path, kNewFileName);
  EXPECT_EQ(table.entries[1].path[0], '\0');
}

TEST_F(LeftOpenFilesTest, AProgramKilledWithItsFileOpenIsCleanedAtTheNextStart) {
  ChildProcess killed("vrnfile_helper", {"open_table", "/d/family", "0x101"});
  ASSERT_EQ(killed.ReadLine(), "open 0 d000");
  ChildProcess running("vrnfile_helper", {"open_table", "/d/work", "0x202"});
  ASSERT_EQ(running.ReadLine(), "open 0 d001");
  killed.Kill();

  LiveWindows = {0x202};
  responder.Script({IDYES});
  CheckLeftOpenFiles();
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_NE(responder.asked()[0].text.find("「family.VR4」"), std::string::npos);
  EXPECT_FALSE(Exists(Temp("d000scjl4.rec")));
  EXPECT_TRUE(Exists(Temp("d001scjl4.rec")));

  running.WriteLine("close");
  EXPECT_EQ(running.ReadLine(), "closed 0");
  EXPECT_EQ(ReadKeyFile().entries[0].path[0], '\0');
}

TEST(OpenFileTableBetweenProcesses, SimultaneousFirstOpensGetTheirOwnEntries) {
  ScratchFolder scratch;
  std::vector<std::unique_ptr<ChildProcess>> openers;
  for (int i = 0; i < 4; ++i)
    openers.push_back(std::make_unique<ChildProcess>(
        "vrnfile_helper", std::vector<std::string>{"open_table", "/d/file" + std::to_string(i), std::to_string(0x100 + i)}));
  std::set<std::string> prefixes;
  for (auto& opener : openers) {
    std::string line = opener->ReadLine();
    ASSERT_EQ(line.rfind("open 0 d00", 0), 0u) << line;
    prefixes.insert(line.substr(7));
  }
  EXPECT_EQ(prefixes.size(), 4u);
  OpenFileTable table = ReadKeyFile();
  EXPECT_EQ(int(table.prefixCounter), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(int(table.entries[i].openCount), 1);
  for (auto& opener : openers) {
    opener->WriteLine("close");
    EXPECT_EQ(opener->ReadLine(), "closed 0");
  }
  EXPECT_EQ(ReadKeyFile().entries[0].path[0], '\0');
}

TEST(DeleteFileQuiet, IgnoresEmptyNamesAndMissingFiles) {
  ScratchFolder scratch;
  EXPECT_TRUE(DeleteFileQuiet(""));
  EXPECT_TRUE(DeleteFileQuiet(scratch.Path("missing").c_str()));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("present"), "x"));
  EXPECT_TRUE(IsFilePresent(scratch.Path("present").c_str()));
  EXPECT_TRUE(DeleteFileQuiet(scratch.Path("present").c_str()));
  EXPECT_FALSE(IsFilePresent(scratch.Path("present").c_str()));
  EXPECT_FALSE(IsFilePresent(""));
}

}  // namespace

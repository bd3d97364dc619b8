#include "data/store/left_open_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <thread>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include "data/core/library_state.h"
#include "data/store/open_file_table.h"
#include "data/store/opener_identity.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"
#include "platform/base/process_marks.h"
#include "platform/base/profile.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

// An opener that still runs, as its process would show it while it lives: this process.
class LiveOpener {
 public:
  explicit LiveOpener(HWND opener) {
    char name[64];
    OpenerMarkName(opener, name, sizeof name);
    path_ = RuntimeFolder() + "/mark-" + name;
    EXPECT_TRUE(HoldProcessMark(name));
  }
  ~LiveOpener() { unlink(path_.c_str()); }
  LiveOpener(const LiveOpener&) = delete;
  LiveOpener& operator=(const LiveOpener&) = delete;

 private:
  std::string path_;
};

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
  ScratchFolder scratch;
  ScriptedResponder responder;
};

// No window layer is needed: an opener whose process ended is told from one that runs.
TEST_F(LeftOpenFilesTest, AnOpenerThatEndedIsToldWithoutTheWindowLayer) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  SetEntry(table, 1, "/d/work", "d001", 1, {0x202});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  LiveOpener running(0x202);
  EXPECT_EQ(CheckLeftOpenFiles(), 1);
  ASSERT_EQ(responder.asked().size(), 1u);  // the default answer: delete them
  EXPECT_FALSE(Exists(Temp("d000scjl4.rec")));
  table = ReadKeyFile();
  EXPECT_STREQ(table.entries[0].path, "/d/work");
  EXPECT_EQ(int(table.entries[0].openCount), 1);
  EXPECT_EQ(table.entries[1].path[0], '\0');
}

TEST_F(LeftOpenFilesTest, ACountAboveTheLiveOpenersDropsWithoutAQuestion) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 2, {0x101, 0x202});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  LiveOpener running(0x202);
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
  LiveOpener running(0x202);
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

// Beside the data file, the new container of a save that did not finish, the lock file and the
// local open marks of the dead openers go whatever the answer; so does a partial unpack, which
// no open can use.
TEST_F(LeftOpenFilesTest, WhatDeadOpenersLeftBesideTheFileGoes) {
  for (int answer : {IDNO, IDYES}) {
    std::string family = scratch.Path("family");
    OpenFileTable table = {};
    SetEntry(table, 0, family.c_str(), "d000", 2, {0x101, 0x102});
    WriteKeyFile(table);
    for (const char* name : {"d000scjl4.rec", "d000scjl4.rec.part"}) ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
    ASSERT_TRUE(WriteWholeFile(family + ".VR4.d000.tmp", "half a container"));
    ASSERT_TRUE(WriteWholeFile(family + ".000", ""));
    std::string ini = family + ".ini";
    ASSERT_TRUE(WritePrivateProfileStringA("OpenFileInfo", "VORNAP", "Open中(L)", ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("OpenFileInfo", "VRNSRVR", "Open中(R)", ini.c_str()));
    responder.Script({answer});
    CheckLeftOpenFiles();
    EXPECT_FALSE(Exists(family + ".VR4.d000.tmp")) << answer;
    EXPECT_FALSE(IsFilePresent((family + ".000").c_str())) << answer;
    char mark[64];
    GetPrivateProfileStringA("OpenFileInfo", "VORNAP", "", mark, sizeof mark, ini.c_str());
    EXPECT_STREQ(mark, "") << answer;
    // A mark of another machine stays.
    GetPrivateProfileStringA("OpenFileInfo", "VRNSRVR", "", mark, sizeof mark, ini.c_str());
    EXPECT_STREQ(mark, "Open中(R)") << answer;
    EXPECT_EQ(Exists(Temp("d000scjl4.rec")), answer == IDNO) << answer;
    EXPECT_FALSE(Exists(Temp("d000scjl4.rec.part"))) << answer;
  }
}

// A lock file another program holds is not removed.
TEST_F(LeftOpenFilesTest, ALockFileStillHeldStays) {
  std::string family = scratch.Path("family");
  OpenFileTable table = {};
  SetEntry(table, 0, family.c_str(), "d000", 1, {0x101});
  WriteKeyFile(table);
  HANDLE held = CreateFileA((family + ".000").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, 0);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  CheckLeftOpenFiles();
  EXPECT_TRUE(IsFilePresent((family + ".000").c_str()));
  CloseHandle(held);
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

// From the kill on, not once the system has taken the program down: the repair that comes at
// once asks, and cleans up what the dead one held, once it has let go of it.
TEST_F(LeftOpenFilesTest, AKilledOpenerIsDeadFromItsKillOn) {
  for (int round = 0; round < 10; ++round) {
    ChildProcess killed("vrnfile_helper", {"open_table", "/d/family", "0x101"});
    ASSERT_EQ(killed.ReadLine().rfind("open 0 d", 0), 0u);
    killed.SendKill();
    ScriptedResponder answers;
    answers.Script({IDYES});
    CheckLeftOpenFiles();
    EXPECT_EQ(answers.asked().size(), 1u) << round;
    EXPECT_EQ(ReadKeyFile().entries[0].path[0], '\0') << round;
    EXPECT_FALSE(IsProcessMarkHeld("VrnOpenFileOpener.00000101")) << round;
    EXPECT_FALSE(Exists(RuntimeFolder() + "/mark-VrnOpenFileOpener.00000101")) << round;
  }
}

// A mark made by a process of this one's id that started at another time is a dead one's.
TEST_F(LeftOpenFilesTest, AnIdGivenAgainIsNotTheOpener) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  ProcessStamp self;
  ASSERT_TRUE(GetProcessStamp(0, &self));
  std::string mark(16, '\0');
  uint32_t magic = 0x4B52414D;
  uint64_t otherStart = self.startTime + 1;
  std::memcpy(&mark[0], &magic, 4);
  std::memcpy(&mark[4], &self.processId, 4);
  std::memcpy(&mark[8], &otherStart, 8);
  ASSERT_TRUE(WriteWholeFile(RuntimeFolder() + "/mark-VrnOpenFileOpener.00000101", mark));
  responder.Script({IDYES});
  CheckLeftOpenFiles();
  EXPECT_EQ(responder.asked().size(), 1u);
  EXPECT_FALSE(Exists(Temp("d000scjl4.rec")));
  EXPECT_FALSE(Exists(RuntimeFolder() + "/mark-VrnOpenFileOpener.00000101"));
}

// Every kind of working file of a dead opener goes on Yes; on No what the next open can use
// stays whole: a compaction that made its mark is finished by the open, one that did not is
// of no use and goes.
TEST_F(LeftOpenFilesTest, EveryKindOfWorkingFileByTheAnswer) {
  const char* engine[] = {"d000todo4.par", "d000todo4.idx", "d000todo4.rec", "d000adrs4.vix", "d000btmp4.idx",
                          "d000user4.rec"};
  const char* marked[] = {"d000todo4.~re", "d000todo4.~ix", "d000todo4.~ok"};
  const char* unmarked[] = {"d000memo4.~re", "d000memo4.~vi", "d000memo4.~ix", "d000scjl4.rec.part",
                            "d000btmp4.~bm"};
  for (int answer : {IDNO, IDYES}) {
    OpenFileTable table = {};
    SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
    WriteKeyFile(table);
    for (const char* name : engine) ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
    for (const char* name : marked) ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
    for (const char* name : unmarked) ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
    responder.Script({answer});
    CheckLeftOpenFiles();
    for (const char* name : engine) EXPECT_EQ(Exists(Temp(name)), answer == IDNO) << name << " " << answer;
    for (const char* name : marked) EXPECT_EQ(Exists(Temp(name)), answer == IDNO) << name << " " << answer;
    for (const char* name : unmarked) EXPECT_FALSE(Exists(Temp(name))) << name << " " << answer;
    EXPECT_EQ(int(ReadKeyFile().entries[0].openCount), 0) << answer;
  }
}

// What another user put under a working file's name is not this user's to remove.
TEST_F(LeftOpenFilesTest, OnlyThisUsersFilesGo) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the super-user";
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  ASSERT_TRUE(WriteWholeFile(Temp("d000todo4.rec"), "x"));
  ASSERT_TRUE(WriteWholeFile(Temp("d007todo4.rec"), "x"));
  ASSERT_EQ(chown(Temp("d000todo4.rec").c_str(), 65534, 65534), 0);
  ASSERT_EQ(chown(Temp("d007todo4.rec").c_str(), 65534, 65534), 0);
  responder.Script({IDYES});
  CheckLeftOpenFiles();
  EXPECT_FALSE(Exists(Temp("d000scjl4.rec")));
  EXPECT_TRUE(Exists(Temp("d000todo4.rec")));
  EXPECT_TRUE(Exists(Temp("d007todo4.rec")));
}

// Working files of a prefix that no entry names go without a question; those of a running
// opener's entry and files of other names stay.
TEST_F(LeftOpenFilesTest, WorkingFilesThatNoEntryNamesGo) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/work", "d001", 1, {0x202});
  WriteKeyFile(table);
  LiveOpener running(0x202);
  for (const char* name : {"d001scjl4.rec", "d001btmp4.~bm", "d005scjl4.rec", "d005todo4.~ok", "d005user4.rec",
                           "d005btmp4.~bm", "d005notes.txt", "dxyzscjl4.rec"})
    ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
  CheckLeftOpenFiles();
  EXPECT_TRUE(responder.asked().empty());
  for (const char* gone : {"d005scjl4.rec", "d005todo4.~ok", "d005user4.rec", "d005btmp4.~bm"})
    EXPECT_FALSE(Exists(Temp(gone))) << gone;
  for (const char* kept : {"d001scjl4.rec", "d001btmp4.~bm", "d005notes.txt", "dxyzscjl4.rec"})
    EXPECT_TRUE(Exists(Temp(kept))) << kept;
}

// The working files every program names alike ("work" and the base word) go while no program
// has a data file open, and stay while one has: it may be converting into the one, or, of an
// earlier version, compacting into the other.
TEST_F(LeftOpenFilesTest, SharedWorkingFilesGoOnlyWhileNoProgramHasAFileOpen) {
  const std::vector<std::string> shared = {Temp("workbtmp4.rec"), Temp("workuser4.rec")};
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "a program runs" : "all programs ended");
    OpenFileTable table = {};
    SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
    WriteKeyFile(table);
    std::unique_ptr<LiveOpener> opener = running ? std::make_unique<LiveOpener>(0x101) : nullptr;
    for (const std::string& name : shared) ASSERT_TRUE(WriteWholeFile(name, "x"));
    ASSERT_TRUE(WriteWholeFile(Temp("workscjl4.rec"), "x"));
    CheckLeftOpenFiles();
    for (const std::string& name : shared) EXPECT_EQ(Exists(name), running) << name;
    EXPECT_TRUE(Exists(Temp("workscjl4.rec"))) << "not a name of this system";
  }
}

// Files of a prefix that a running program holds data-file locks of stay, though no entry names
// them (the key file was removed while it ran).
TEST_F(LeftOpenFilesTest, WorkingFilesOfARunningProgramStayWithoutTheirEntry) {
  ASSERT_TRUE(WriteWholeFile(Temp("d006scjl4.rec"), "x"));
  HANDLE lock = CreateMutexA(nullptr, FALSE, "LOCKd006.1");
  ASSERT_NE(lock, 0u);
  CheckLeftOpenFiles();
  EXPECT_TRUE(Exists(Temp("d006scjl4.rec")));
  CloseHandle(lock);
  CheckLeftOpenFiles();
  EXPECT_FALSE(Exists(Temp("d006scjl4.rec")));
}

// The alarm program's sweep asks nothing and leaves the entries: what no entry names and no
// running program holds goes, an entry of dead openers keeps its files for its file's next open.
TEST_F(LeftOpenFilesTest, TheSweepWithoutTheRepairAsksNothing) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  WriteKeyFile(table);
  for (const char* name : {"d000scjl4.rec", "d005scjl4.rec", "d005user4.rec"}) ASSERT_TRUE(WriteWholeFile(Temp(name), "x"));
  {
    ChildProcess dead("vrnfile_helper", {"hold_data_lock", "d007", "3"});
    ASSERT_EQ(dead.ReadLine(), "locked");
    dead.Kill();
  }
  ASSERT_EQ(SweepLeftFiles(), 1);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_TRUE(Exists(Temp("d000scjl4.rec")));
  EXPECT_FALSE(Exists(Temp("d005scjl4.rec")));
  EXPECT_FALSE(Exists(Temp("d005user4.rec")));
  EXPECT_STREQ(ReadKeyFile().entries[0].path, "/d/family");
  EXPECT_FALSE(Exists(RuntimeFolder() + "/mutex-LOCKd007.3")) << "a dead program's object";
}

// While another program runs the repair (its question may wait for the user), the alarm
// program's sweep does not wait: that repair sweeps the same.
TEST_F(LeftOpenFilesTest, TheSweepDoesNotWaitForARepairUnderway) {
  ASSERT_TRUE(WriteWholeFile(Temp("d005scjl4.rec"), "x"));
  HANDLE repairing = CreateMutexA(nullptr, FALSE, "VrnStartOpenFileCheck.mtx");
  ASSERT_NE(repairing, 0u);
  std::promise<void> taken, done;
  std::thread other([&] {
    EXPECT_EQ(WaitForSingleObject(repairing, 0), WAIT_OBJECT_0);
    taken.set_value();
    done.get_future().wait();
    ReleaseMutex(repairing);
  });
  taken.get_future().wait();
  EXPECT_EQ(SweepLeftFiles(), 1);
  EXPECT_TRUE(Exists(Temp("d005scjl4.rec")));
  done.set_value();
  other.join();
  EXPECT_EQ(SweepLeftFiles(), 1);
  EXPECT_FALSE(Exists(Temp("d005scjl4.rec")));
  CloseHandle(repairing);
}

// Before an open, the entry of that file alone: the program need not have run the start-up
// repair.
TEST_F(LeftOpenFilesTest, TheRepairOfOneFileBeforeItIsOpened) {
  OpenFileTable table = {};
  SetEntry(table, 0, "/d/family", "d000", 1, {0x101});
  SetEntry(table, 1, "/d/work", "d001", 1, {0x102});
  WriteKeyFile(table);
  ASSERT_TRUE(WriteWholeFile(Temp("d000scjl4.rec"), "x"));
  ASSERT_TRUE(WriteWholeFile(Temp("d001scjl4.rec"), "x"));
  responder.Script({IDYES});
  CheckLeftOpenFile("/D/FAMILY");
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_NE(responder.asked()[0].text.find("「family.VR4」"), std::string::npos);
  EXPECT_FALSE(Exists(Temp("d000scjl4.rec")));
  EXPECT_TRUE(Exists(Temp("d001scjl4.rec")));
  table = ReadKeyFile();
  EXPECT_STREQ(table.entries[0].path, "/d/work");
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

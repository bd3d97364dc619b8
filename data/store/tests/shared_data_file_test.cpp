// Two programs on one data file: one set of working files, the loading guard, the data-file
// lock and the open marks, and what a killed program leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/data_file_lock.h"
#include "data/server/net_client.h"
#include "data/store/loading_guard.h"
#include "data/store/open_file_table.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"
#include "platform/base/profile.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr int16_t kScheduleLock = 1;

std::string Temp(const std::string& name) { return TempFolder() + "/" + name; }

// The temporary prefix of a test's working files, with the working folder the library
// remembers for them; both are forgotten at the end, so that the next test starts afresh.
struct TempPrefix {
  explicit TempPrefix(const char* prefix) {
    std::strcpy(Library().extension1, prefix);
    Library().workingFolder[0] = '\0';
  }
  ~TempPrefix() {
    Library().extension1[0] = '\0';
    Library().workingFolder[0] = '\0';
  }
};

std::string Mark(const std::string& ini, const char* key) {
  char value[520];
  GetPrivateProfileStringA("OpenFileInfo", key, "", value, sizeof value, ini.c_str());
  return value;
}

TEST(SharedDataFile, MainAndAlarmProgramsShareOneSetOfWorkingFiles) {
  ScratchFolder scratch;
  std::string path = scratch.Path("family");
  ChildProcess main("vrnfile_helper", {"share_data_file", path, "0", "0x101"});
  ASSERT_EQ(main.ReadLine(), "open 0 d000 built");
  ChildProcess alarm("vrnfile_helper", {"share_data_file", path, "1", "0x202"});
  ASSERT_EQ(alarm.ReadLine(), "open 1 d000 joined");
  EXPECT_EQ(Mark(path + ".ini", "VORNAP"), "Open中(L)");
  EXPECT_EQ(Mark(path + ".ini", "VRNALRM"), "Open中(L)");

  main.WriteLine("write alpha");
  EXPECT_EQ(main.ReadLine(), "written");
  alarm.WriteLine("read");
  EXPECT_EQ(alarm.ReadLine(), "read alpha");
  alarm.WriteLine("write beta");
  EXPECT_EQ(alarm.ReadLine(), "written");
  main.WriteLine("read");
  EXPECT_EQ(main.ReadLine(), "read alphabeta");

  // Taking and releasing in turn leaves the lock count at 0.
  TempPrefix prefix("d000");
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  EXPECT_EQ(LastLockOwnerInfo().lockCount, 1);
  UnlockDBFile(kScheduleLock);
  EXPECT_EQ(LastLockOwnerInfo().lockCount, 0);

  alarm.WriteLine("close");
  EXPECT_EQ(alarm.ReadLine(), "closed 1");
  EXPECT_TRUE(!ReadWholeFile(Temp("d000scjl4.rec")).empty());
  main.WriteLine("close");
  EXPECT_EQ(main.ReadLine(), "closed 0");
  EXPECT_EQ(GetFileAttributesA(Temp("d000scjl4.rec").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((path + ".ini").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(SharedDataFile, TheSameKindOverTheNetworkIsRefused) {
  ScratchFolder scratch;
  std::string path = scratch.Path("family");
  ASSERT_TRUE(WritePrivateProfileStringA("OpenFileInfo", "VORNAP", "Open中(R)", (path + ".ini").c_str()));
  ChildProcess main("vrnfile_helper", {"share_data_file", path, "0", "0x101"});
  EXPECT_EQ(main.ReadLine(), "open -2");
}

TEST(DataFileLock, AHolderInAnotherProcessKeepsTheLockUntilItDies) {
  ScratchFolder scratch;
  TempPrefix prefix("d007");
  ChildProcess holder("vrnfile_helper", {"hold_data_lock", "d007", "1"});
  ASSERT_EQ(holder.ReadLine(), "locked");
  InitNetworkClient(0, kDataClient);
  ClearFileError();
  EXPECT_FALSE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), kLockFailedClient);

  // A holder killed with the lock leaves it abandoned: the next taker gets it.
  holder.Kill();
  ClearFileError();
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), 0);
  UnlockDBFile(kScheduleLock);
}

// Both processes keep the lock's objects open between takes; taking in turn, as fast as they
// can, neither loses the other's update.
TEST(DataFileLock, TwoProcessesTakingInTurnLoseNoUpdate) {
  ScratchFolder scratch;
  TempPrefix prefix("d008");
  std::string counter = scratch.Path("counter");
  ASSERT_TRUE(WriteWholeFile(counter, "0"));
  constexpr int kTurns = 300;
  ChildProcess other("vrnfile_helper", {"count_under_data_lock", "d008", "1", counter, std::to_string(kTurns)});
  ASSERT_EQ(other.ReadLine(), "ready");
  other.WriteLine("go");
  for (int turn = 0; turn < kTurns; ++turn) {
    ASSERT_TRUE(LockDBFile(kScheduleLock)) << turn;
    std::string text = ReadWholeFile(counter);
    ASSERT_TRUE(WriteWholeFile(counter, std::to_string(std::stoi(text) + 1)));
    UnlockDBFile(kScheduleLock);
  }
  ASSERT_EQ(other.ReadLine(), "counted");
  EXPECT_EQ(ReadWholeFile(counter), std::to_string(2 * kTurns));
  EXPECT_EQ(LastLockOwnerInfo().lockCount, 0);
}

// A process that has taken and released a lock still meets another process's take of it, and
// after a change of data file it takes the new file's lock, not the one it kept.
TEST(DataFileLock, AKeptLockIsStillTheSharedOneAndFollowsTheDataFile) {
  ScratchFolder scratch;
  InitNetworkClient(0, kDataClient);
  TempPrefix prefix("d009");
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);
  {
    ChildProcess holder("vrnfile_helper", {"hold_data_lock", "d009", "1"});
    ASSERT_EQ(holder.ReadLine(), "locked");
    ClearFileError();
    EXPECT_FALSE(LockDBFile(kScheduleLock));
    EXPECT_EQ(GetFileError(), kLockFailedClient);
    holder.WriteLine("release");
    ASSERT_EQ(holder.ReadLine(), "released");
    ASSERT_TRUE(LockDBFile(kScheduleLock));
    UnlockDBFile(kScheduleLock);
  }

  // Another data file: its holder refuses this process, the old file's lock is free.
  std::strcpy(Library().extension1, "d010");
  ChildProcess holder("vrnfile_helper", {"hold_data_lock", "d010", "1"});
  ASSERT_EQ(holder.ReadLine(), "locked");
  ClearFileError();
  EXPECT_FALSE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), kLockFailedClient);
  std::strcpy(Library().extension1, "d009");
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);

  // A holder killed while this process keeps the lock's objects leaves it abandoned: ours next.
  std::strcpy(Library().extension1, "d010");
  holder.Kill();
  ClearFileError();
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), 0);
  UnlockDBFile(kScheduleLock);
}

// Counts read after the counts of another folder took over never equal counts read before,
// though both folders' counts went the same way: a cache that remembered one would otherwise
// trust what it kept from the other folder's files.
TEST(DataFileLock, TakeCountsOfAnotherFolderNeverMatchThoseReadBefore) {
  ScratchFolder first;
  InitNetworkClient(0, kDataClient);
  TempPrefix prefix("d012");
  uint64_t before, after, mine;
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);
  ASSERT_TRUE(CountDataLockTakes(kScheduleLock, &before, &mine));

  ScratchFolder second;
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);
  ASSERT_TRUE(CountDataLockTakes(kScheduleLock, &after, &mine));
  EXPECT_NE(after, before);
}

// The same prefix in another runtime folder is another lock: a process given that folder (as
// each test is) meets the holders there, not the objects it kept from the folder before.
TEST(DataFileLock, AKeptLockFollowsTheRuntimeFolder) {
  ScratchFolder first;
  InitNetworkClient(0, kDataClient);
  TempPrefix prefix("d011");
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);

  ScratchFolder second;
  ChildProcess holder("vrnfile_helper", {"hold_data_lock", "d011", "1"});
  ASSERT_EQ(holder.ReadLine(), "locked");
  ClearFileError();
  EXPECT_FALSE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), kLockFailedClient);
  holder.WriteLine("release");
  ASSERT_EQ(holder.ReadLine(), "released");
  ASSERT_TRUE(LockDBFile(kScheduleLock));
  UnlockDBFile(kScheduleLock);
}

TEST(DataFileLock, TakesNestInOneThreadAndEachNeedsARelease) {
  ScratchFolder scratch;
  TempPrefix prefix("d001");
  for (int take = 0; take < kLockNesting; ++take) ASSERT_TRUE(LockDBFile(kScheduleLock)) << take;
  InitNetworkServerMode();
  ClearFileError();
  EXPECT_FALSE(LockDBFile(kScheduleLock));
  EXPECT_EQ(GetFileError(), kLockFailedServer);
  for (int take = 0; take < kLockNesting; ++take) UnlockDBFile(kScheduleLock);
  EXPECT_EQ(LastLockOwnerInfo().lockCount, 0);

  ClearFileError();
  UnlockDBFile(kScheduleLock);
  EXPECT_EQ(GetFileError(), kLockNotHeld);
  ClearFileError();
  UnlockDBFile(42);
  EXPECT_EQ(GetFileError(), kLockNotHeld);
}

TEST(DataFileLock, AFreshOwnerRecordNamesNobody) {
  ScratchFolder scratch;
  TempPrefix prefix("d002");
  ASSERT_TRUE(LockDBFile(5));
  char name[64] = "stale";
  GetLockUser(name);
  EXPECT_STREQ(name, "");
  UnlockDBFile(5);
}

TEST(LoadingGuard, TheSecondOpenerWaitsAndFindsTheTypeBuilt) {
  ScratchFolder scratch;
  TempPrefix prefix("d003");
  ChildProcess builder("vrnfile_helper", {"hold_loading", "d003"});
  ASSERT_EQ(builder.ReadLine(), "building");
  HANDLE result = kLoadingGuardFailed;
  std::thread second([&] { result = CheckTempLoading(1, kDataFileKind); });
  builder.WriteLine("finish");
  EXPECT_EQ(builder.ReadLine(), "built");
  second.join();
  EXPECT_EQ(result, 0u);
  EXPECT_TRUE(TypeWorkFilesExist(1, kDataFileKind));
}

TEST(LoadingGuard, ABuilderKilledWhileBuildingDoesNotBlockTheNext) {
  ScratchFolder scratch;
  TempPrefix prefix("d004");
  ChildProcess builder("vrnfile_helper", {"hold_loading", "d004"});
  ASSERT_EQ(builder.ReadLine(), "building");
  builder.Kill();
  HANDLE guard = CheckTempLoading(1, kDataFileKind);
  ASSERT_NE(guard, 0u);
  ASSERT_NE(guard, kLoadingGuardFailed);
  EXPECT_FALSE(TypeWorkFilesExist(1, kDataFileKind));
  EXPECT_TRUE(ReleaseMutex(guard));
  CloseHandle(guard);
  // Once built, nobody builds again.
  ASSERT_TRUE(WriteWholeFile(Temp("d004scjl4.rec"), "x"));
  EXPECT_EQ(CheckTempLoading(1, kDataFileKind), 0u);
}

}  // namespace

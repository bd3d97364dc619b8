#include "platform/base/mutex_object.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "platform/base/event.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kHelper = "platform_base_helper";

std::set<std::string> RuntimeFiles() {
  std::set<std::string> names;
  if (DIR* folder = opendir(RuntimeFolder().c_str())) {
    while (dirent* entry = readdir(folder)) {
      std::string name = entry->d_name;
      if (name != "." && name != ".." && name != "named-objects.lock") names.insert(name);
    }
    closedir(folder);
  }
  return names;
}

DWORD WaitInOtherThread(HANDLE mutex, DWORD milliseconds) {
  DWORD result = WAIT_FAILED;
  std::thread([&] {
    result = WaitForSingleObject(mutex, milliseconds);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) ReleaseMutex(mutex);
  }).join();
  return result;
}

TEST(Mutex, OwnerMayWaitAgainAndMustReleaseEachTime) {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
  ASSERT_NE(mutex, 0u);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitInOtherThread(mutex, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitInOtherThread(mutex, 20), WAIT_TIMEOUT) << "one of two ownerships is still held";
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitInOtherThread(mutex, 0), WAIT_OBJECT_0);
  SetLastError(0);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
  CloseHandle(mutex);
}

TEST(Mutex, OnlyTheOwningThreadMayRelease) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  BOOL released = TRUE;
  DWORD error = 0;
  std::thread([&] {
    released = ReleaseMutex(mutex);
    error = GetLastError();
  }).join();
  EXPECT_FALSE(released);
  EXPECT_EQ(error, ERROR_NOT_OWNER);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(0x5555550));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  CloseHandle(mutex);
}

TEST(Mutex, AWaitWithATimeOutGetsTheMutexWhenItIsReleased) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread owner([&] {
    WaitForSingleObject(mutex, INFINITE);
    SetEvent(held);
    WaitForSingleObject(release, INFINITE);
    ReleaseMutex(mutex);
  });
  WaitForSingleObject(held, INFINITE);
  EXPECT_EQ(WaitForSingleObject(mutex, 30), WAIT_TIMEOUT);
  SetEvent(release);
  EXPECT_EQ(WaitForSingleObject(mutex, 10000), WAIT_OBJECT_0);
  owner.join();
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
  CloseHandle(release);
  CloseHandle(held);
}

TEST(Mutex, AThreadEndingWhileItOwnsTheMutexAbandonsIt) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  std::thread([&] { WaitForSingleObject(mutex, INFINITE); }).join();
  EXPECT_EQ(WaitForSingleObject(mutex, 1000), WAIT_ABANDONED);
  EXPECT_EQ(WaitInOtherThread(mutex, 0), WAIT_TIMEOUT) << "the abandoned mutex now belongs to this thread";
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

TEST(Mutex, ANameIsSharedUntilItsLastHandleCloses) {
  ScratchFolder scratch;
  HANDLE first = CreateMutexA(nullptr, TRUE, "LOCKab12.3");
  ASSERT_NE(first, 0u);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  HANDLE second = 0;
  DWORD error = 0, wait = 0;
  std::thread([&] {
    second = CreateMutexA(nullptr, TRUE, "LOCKab12.3");
    error = GetLastError();
    wait = WaitForSingleObject(second, 0);
  }).join();
  EXPECT_EQ(error, ERROR_ALREADY_EXISTS);
  EXPECT_EQ(wait, WAIT_TIMEOUT) << "an existing mutex is not taken by initialOwner";
  HANDLE opened = OpenMutexA(SYNCHRONIZE, FALSE, "LOCKab12.3");
  ASSERT_NE(opened, 0u);
  EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0) << "one mutex behind every handle";
  ReleaseMutex(opened);
  ReleaseMutex(first);
  CloseHandle(first);
  CloseHandle(second);
  CloseHandle(opened);
  EXPECT_EQ(OpenMutexA(SYNCHRONIZE, FALSE, "LOCKab12.3"), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(RuntimeFiles().empty()) << "the last close removes the mutex's file";
  HANDLE fresh = CreateMutexA(nullptr, FALSE, "LOCKab12.3");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  CloseHandle(fresh);
}

TEST(Mutex, AnyNameStaysInsideTheRuntimeFolderAndNamesStayDistinct) {
  ScratchFolder scratch;
  std::string longName(MAX_PATH, 'x');
  std::string longName2 = longName.substr(1) + "y";
  const std::string names[] = {"a\\b", "a/b", "../a", "..", ".", "a%2Fb", "Load-vrn0001.rec",
                               "VRN2000 VORNAP1", "\x83\x5c\x83\x74\x83\x67", longName, longName2};
  std::vector<HANDLE> handles;
  for (const std::string& name : names) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    ASSERT_NE(mutex, 0u) << name;
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS) << name << " must not meet another name's mutex";
    handles.push_back(mutex);
  }
  std::set<std::string> files = RuntimeFiles();
  EXPECT_EQ(files.size(), std::size(names));
  for (const std::string& file : files) {
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_LE(file.size(), 200u);
    EXPECT_EQ(file.rfind("mutex-", 0), 0u) << file;
  }
  std::string tooLong(MAX_PATH + 1, 'x');
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, tooLong.c_str()), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
  for (HANDLE h : handles) CloseHandle(h);
  EXPECT_TRUE(RuntimeFiles().empty());
}

TEST(MutexBetweenProcesses, AMutexHeldByAnotherProcessBlocksUntilReleased) {
  ScratchFolder scratch;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "LOCKtest.1");
  ChildProcess child(kHelper, {"mutex_hold", "LOCKtest.1"});
  ASSERT_EQ(child.ReadLine(), "existed");
  ASSERT_EQ(child.ReadLine(), "held");
  EXPECT_EQ(WaitForSingleObject(mutex, 100), WAIT_TIMEOUT);
  SetLastError(0);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
  child.WriteLine("release");
  ASSERT_EQ(child.ReadLine(), "released");
  EXPECT_EQ(WaitForSingleObject(mutex, 10000), WAIT_OBJECT_0);
  child.WriteLine("exit");
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

TEST(MutexBetweenProcesses, TheCreatorsInitialOwnershipHoldsOffOtherProcesses) {
  ScratchFolder scratch;
  HANDLE mutex = CreateMutexA(nullptr, TRUE, "VRN2000 STARTUP");
  ASSERT_EQ(GetLastError(), ERROR_SUCCESS);
  ChildProcess child(kHelper, {"mutex_hold", "VRN2000 STARTUP"});
  ASSERT_EQ(child.ReadLine(), "existed");
  bool answered = true;
  child.ReadLine(100, &answered);
  EXPECT_FALSE(answered) << "the child must still be waiting";
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(child.ReadLine(), "held");
  child.WriteLine("exit");
  EXPECT_EQ(child.Wait(), 0);
  CloseHandle(mutex);
}

// The system takes a killed process down after the kill has returned; a wait that comes at
// once, even one that does not wait, finds the mutex abandoned all the same.
TEST(MutexBetweenProcesses, AKilledOwnerAbandonsItFromTheKillOn) {
  ScratchFolder scratch;
  for (int round = 0; round < 10; ++round) {
    std::string name = "Instance" + std::to_string(round);
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    ChildProcess child(kHelper, {"mutex_hold", name});
    ASSERT_EQ(child.ReadLine(), "existed");
    ASSERT_EQ(child.ReadLine(), "held");
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_TIMEOUT);
    child.SendKill();
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED) << round;
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
  }
}

TEST(MutexBetweenProcesses, AProcessKilledWhileHoldingItAbandonsItToTheNextWaiter) {
  ScratchFolder scratch;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "Load-vrn0001.rec");
  ChildProcess child(kHelper, {"mutex_hold", "Load-vrn0001.rec"});
  ASSERT_EQ(child.ReadLine(), "existed");
  ASSERT_EQ(child.ReadLine(), "held");
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_TIMEOUT);
  child.Kill();
  EXPECT_EQ(WaitForSingleObject(mutex, 10000), WAIT_ABANDONED);
  EXPECT_EQ(WaitInOtherThread(mutex, 0), WAIT_TIMEOUT) << "this thread owns it now";
  // A process that comes next finds it owned by this one, then free.
  ChildProcess next(kHelper, {"mutex_hold", "Load-vrn0001.rec"});
  ASSERT_EQ(next.ReadLine(), "existed");
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(next.ReadLine(), "held");
  next.WriteLine("exit");
  EXPECT_EQ(next.Wait(), 0);
  CloseHandle(mutex);
}

TEST(MutexBetweenProcesses, CreatorsSeeEachOthersMutexAndItVanishesWithTheLastHandle) {
  ScratchFolder scratch;
  {
    ChildProcess child(kHelper, {"mutex_create", "VRN2000 ALARM"});
    ASSERT_EQ(child.ReadLine(), "created");
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "VRN2000 ALARM");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    child.WriteLine("exit");
    EXPECT_EQ(child.Wait(), 0);
    ChildProcess second(kHelper, {"mutex_create", "VRN2000 ALARM"});
    EXPECT_EQ(second.ReadLine(), "existed") << "this process still holds it";
    second.WriteLine("exit");
    EXPECT_EQ(second.Wait(), 0);
    CloseHandle(mutex);
  }
  // A holder that is killed leaves no mutex behind, owned or not.
  ChildProcess holder(kHelper, {"mutex_hold", "VRN2000 ALARM"});
  ASSERT_EQ(holder.ReadLine(), "created");
  ASSERT_EQ(holder.ReadLine(), "held");
  holder.Kill();
  EXPECT_EQ(OpenMutexA(SYNCHRONIZE, FALSE, "VRN2000 ALARM"), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "VRN2000 ALARM");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0) << "a new mutex, not an abandoned one";
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace

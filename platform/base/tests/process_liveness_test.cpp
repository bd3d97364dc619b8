// A process runs until it is killed or ends, from that very moment, whatever it still holds;
// an id given again to a later process is not the first one; waiting for a gone process ends
// once it has let go of its files and locks.
#include "platform/base/process_liveness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testsupport/scratch_folder.h"

namespace {

// A child that holds a lock on `lockFile` and waits to be killed.
pid_t StartHolder(const std::string& lockFile, int* ready) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    char done = 1;
    if (write(pipeEnds[1], &done, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(pipeEnds[1]);
  *ready = pipeEnds[0];
  return child;
}

bool LockIsFree(const std::string& lockFile) {
  int fd = open(lockFile.c_str(), O_RDWR);
  bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (fd >= 0) close(fd);
  return free;
}

TEST(ProcessLiveness, ThisProcessRuns) {
  ProcessStamp own, byId;
  ASSERT_TRUE(GetProcessStamp(0, &own));
  ASSERT_TRUE(GetProcessStamp(DWORD(getpid()), &byId));
  EXPECT_EQ(own.processId, DWORD(getpid()));
  EXPECT_EQ(own.startTime, byId.startTime);
  EXPECT_NE(own.startTime, 0u);
  EXPECT_TRUE(IsProcessRunning(own));
  EXPECT_FALSE(WaitForProcessRelease(own, 20));
}

TEST(ProcessLiveness, StampsOfNoRunningProcess) {
  pid_t reaped = fork();
  if (reaped == 0) _exit(0);
  ASSERT_GT(reaped, 0);
  waitpid(reaped, nullptr, 0);
  // A child that ends once told, and stays a zombie until it is reaped.
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t zombie = fork();
  if (zombie == 0) {
    close(go[1]);
    char byte;
    _exit(read(go[0], &byte, 1) < 0 ? 1 : 0);
  }
  ASSERT_GT(zombie, 0);
  ProcessStamp zombieStamp;
  ASSERT_TRUE(GetProcessStamp(DWORD(zombie), &zombieStamp));
  close(go[1]);
  close(go[0]);
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, zombie, &info, WEXITED | WNOWAIT), 0);
  ProcessStamp own;
  ASSERT_TRUE(GetProcessStamp(0, &own));

  struct Case {
    const char* what;
    ProcessStamp stamp;
  } cases[] = {
      {"id 0", {0, own.startTime}},
      {"reaped child", {DWORD(reaped), own.startTime}},
      {"zombie child", zombieStamp},
      {"this id, another start", {own.processId, own.startTime + 1}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(IsProcessRunning(c.stamp)) << c.what;
    EXPECT_TRUE(WaitForProcessRelease(c.stamp, 0)) << c.what;
  }
  ProcessStamp none;
  EXPECT_FALSE(GetProcessStamp(DWORD(reaped), &none));
  EXPECT_FALSE(GetProcessStamp(DWORD(zombie), &none));
  waitpid(zombie, nullptr, 0);
}

// The system takes a killed process down after the kill has returned, its locks last; the
// process is gone all the same from the kill on.
TEST(ProcessLiveness, AKilledProcessIsGoneFromTheKillOn) {
  ScratchFolder scratch;
  std::string lockFile = scratch.Path("held");
  for (int round = 0; round < 20; ++round) {
    int ready = -1;
    pid_t child = StartHolder(lockFile, &ready);
    ASSERT_GT(child, 0);
    char done = 0;
    ASSERT_EQ(read(ready, &done, 1), 1);
    close(ready);
    ProcessStamp stamp;
    ASSERT_TRUE(GetProcessStamp(DWORD(child), &stamp));
    EXPECT_TRUE(IsProcessRunning(stamp));
    EXPECT_FALSE(LockIsFree(lockFile));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    EXPECT_FALSE(IsProcessRunning(stamp)) << round;
    EXPECT_TRUE(WaitForProcessRelease(stamp, 10000)) << round;
    EXPECT_TRUE(LockIsFree(lockFile)) << round;
    waitpid(child, nullptr, 0);
  }
}

}  // namespace

// A process's user and login session: this process is of its own session, a process of
// another user is not, and an id of no process is an error.
#include "platform/base/process_identity.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/last_error.h"

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

TEST(ProcessIdentity, ThisProcessIsOfItsOwnSession) {
  DWORD user = 0;
  ASSERT_TRUE(GetProcessUserId(DWORD(getpid()), &user));
  EXPECT_EQ(user, DWORD(geteuid()));
  DWORD session = 0;
  EXPECT_TRUE(ProcessIdToSessionId(DWORD(getpid()), &session));
  EXPECT_TRUE(IsProcessOfThisSession(DWORD(getpid())));
}

TEST(ProcessIdentity, AnIdOfNoProcessIsAnError) {
  // A child that has been reaped leaves an id that no process has.
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  for (DWORD id : {DWORD(0), DWORD(gone)}) {
    DWORD value = 7;
    SetLastError(0);
    EXPECT_FALSE(GetProcessUserId(id, &value)) << id;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << id;
    EXPECT_FALSE(ProcessIdToSessionId(id, &value)) << id;
    EXPECT_FALSE(IsProcessOfThisSession(id)) << id;
    EXPECT_EQ(value, 7u) << id;
  }
}

TEST(ProcessIdentity, AProcessOfAnotherUserIsNotOfThisSession) {
  if (geteuid() != 0) GTEST_SKIP() << "making a process of another user needs the super-user";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t other = fork();
  if (other == 0) {
    if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(1);
    char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  ASSERT_GT(other, 0);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  DWORD user = 0;
  EXPECT_TRUE(GetProcessUserId(DWORD(other), &user));
  EXPECT_EQ(user, DWORD(kOtherUser));
  EXPECT_FALSE(IsProcessOfThisSession(DWORD(other)));
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace

#include "platform/base/background_close.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// Every descriptor handed over is closed once the wait returns, however many come at once;
// none is closed twice (the numbers are taken again in between and stay open).
TEST(BackgroundClose, EveryHandedDescriptorIsClosedByTheWait) {
  for (int round = 0; round < 3; ++round) {
    std::vector<int> handed;
    for (int i = 0; i < 40; ++i) {
      int ends[2];
      ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
      handed.push_back(ends[0]);
      handed.push_back(ends[1]);
    }
    for (int fd : handed) CloseInBackground(fd);
    FinishBackgroundCloses();
    for (int fd : handed) EXPECT_FALSE(IsOpen(fd)) << fd;
    int again = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(again, 0);
    FinishBackgroundCloses();
    EXPECT_TRUE(IsOpen(again));
    close(again);
  }
  CloseInBackground(-1);
  FinishBackgroundCloses();
}

}  // namespace

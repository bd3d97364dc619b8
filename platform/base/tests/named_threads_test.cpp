#include "platform/base/named_threads.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <thread>

#include "platform/base/tick_count.h"

namespace {

TEST(NamedThreads, AThreadIsCountedByItsNameUntilItHasEnded) {
  std::atomic<bool> named{false}, leave{false};
  std::thread worker([&] {
    pthread_setname_np(pthread_self(), "vrn-test-named");
    named = true;
    while (!leave) Sleep(1);
  });
  while (!named) Sleep(1);
  EXPECT_EQ(CountThreadsNamed("vrn-test-named"), 1);
  EXPECT_EQ(CountThreadsNamed("vrn-test-other"), 0);
  // Still running: the wait gives up after its limit.
  EXPECT_FALSE(WaitForThreadsNamed("vrn-test-named", 30));
  leave = true;
  // Not joined: only the thread's own end takes it off the list.
  EXPECT_TRUE(WaitForThreadsNamed("vrn-test-named", 10000));
  EXPECT_EQ(CountThreadsNamed("vrn-test-named"), 0);
  worker.join();
}

}  // namespace

#include "platform/ui/pooled_threads.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>

#include "platform/base/named_threads.h"
#include "platform/base/tick_count.h"
#include "testsupport/child_process.h"

namespace {

TEST(PooledThreads, EndingThePoolLeavesNoneOfItsThreadsAndItWorksAgain) {
  std::atomic<int> done{0};
  std::atomic<bool> started{false}, release{false};
  QThreadPool::globalInstance()->start([&] {
    started = true;
    while (!release) Sleep(1);
    ++done;
  });
  while (!started) Sleep(1);
  EXPECT_GT(CountThreadsNamed("Thread (pooled)"), 0);
  release = true;
  EndPooledThreads();
  EXPECT_EQ(done.load(), 1);
  EXPECT_EQ(CountThreadsNamed("Thread (pooled)"), 0);
  QThreadPool::globalInstance()->start([&] { ++done; });
  EndPooledThreads();
  EXPECT_EQ(done.load(), 2);
  EXPECT_EQ(CountThreadsNamed("Thread (pooled)"), 0);
}

// The application deletes the pool at its end without waiting for its threads to be gone: the
// program's end still waits for them, so none is left ending as the process exits.
TEST(PooledThreads, TheEndOfTheApplicationLeavesNoPoolThreadEnding) {
  ChildProcess program("platform_ui_helper", {"pool_at_end"});
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.ReadLine(20000), "pooled 0");
  EXPECT_EQ(program.Wait(20000), 0);
}

}  // namespace

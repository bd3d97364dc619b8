#include "platform/ui/pooled_threads.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>

#include "platform/base/named_threads.h"
#include "platform/base/tick_count.h"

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

}  // namespace

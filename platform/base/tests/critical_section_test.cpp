/*
 * Checks that a critical section can be entered again by its owner, stays closed to other threads
 * until the last leave, and keeps shared updates whole.
 */
#include "platform/base/critical_section.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CriticalSection, IsRecursiveForItsOwnerAndExcludesOtherThreads) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  BOOL otherGotIt = TRUE;
  // The attempt needs another thread, as the owner would succeed. Joining at once makes the result
  // ready to read.
  std::thread([&] { otherGotIt = TryEnterCriticalSection(&section); }).join();
  EXPECT_FALSE(otherGotIt);
  LeaveCriticalSection(&section);
  std::thread([&] { otherGotIt = TryEnterCriticalSection(&section); }).join();
  EXPECT_FALSE(otherGotIt) << "one leave of two entries must keep the section owned";
  LeaveCriticalSection(&section);
  std::thread([&] {
    otherGotIt = TryEnterCriticalSection(&section);
    // The thread that got the section must leave it before it ends, so that nobody owns it at the
    // delete.
    if (otherGotIt) LeaveCriticalSection(&section);
  }).join();
  EXPECT_TRUE(otherGotIt);
  DeleteCriticalSection(&section);
}

TEST(CriticalSection, SerialisesUpdatesOfSharedData) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 20000; ++i) {
      EnterCriticalSection(&section);
      // Reading and writing in separate steps makes a lost update likely without the lock; three
      // threads of 20000 rounds must give exactly 60000.
      long seen = counter;
      counter = seen + 1;
      LeaveCriticalSection(&section);
    }
  };
  std::thread a(work), b(work), c(work);
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(counter, 60000);
  DeleteCriticalSection(&section);
}

}  // namespace

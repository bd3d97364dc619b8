/*
 * Exercises events through their handles, mostly with zero-timeout waits that read the state
 * without blocking. A wait that succeeds on an auto-reset event also clears it, so the order of
 * the waits in a test matters. A named event lives on while a handle to it is open, so a test must
 * close its handles before it can expect a fresh event under the same name.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

TEST(Event, ManualResetStaysSetUntilReset) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, 0u);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(SetEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 10), WAIT_TIMEOUT);
  CloseHandle(event);
}

TEST(Event, AutoResetReleasesOneWaitAndCanStartSet) {
  HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  std::thread setter([&] { SetEvent(event); });
  // The setter may run before or after this wait begins. Either order works, because the event
  // stays set until one wait takes it.
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
  setter.join();
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  CloseHandle(event);
}

TEST(Event, ANameSharesTheEventUntilItsLastHandleCloses) {
  HANDLE first = CreateEventA(nullptr, TRUE, FALSE, "ready");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  // Asks for auto reset and an initially set event, the opposite of the first create. The timeout
  // on `second` and the two successful waits after SetEvent show that both arguments are ignored
  // when the name exists.
  HANDLE second = CreateEventA(nullptr, FALSE, TRUE, "ready");
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_TIMEOUT) << "the existing event's state is kept";
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, "ready");
  ASSERT_NE(opened, 0u);
  SetEvent(opened);
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0) << "still manual reset";
  CloseHandle(first);
  CloseHandle(second);
  CloseHandle(opened);
  HANDLE fresh = CreateEventA(nullptr, TRUE, FALSE, "ready");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  CloseHandle(fresh);
}

TEST(Event, CallsOnOtherHandlesFail) {
  SetLastError(0);
  EXPECT_FALSE(SetEvent(0x4444440));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(ResetEvent(0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace

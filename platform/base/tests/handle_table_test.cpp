#include "platform/base/handle_table.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "platform/base/last_error.h"

namespace {

struct Counted : KernelObject {
  explicit Counted(int* alive) : alive(alive) { ++*alive; }
  ~Counted() override { --*alive; }
  int* alive;
};

TEST(HandleTable, HandlesAreDistinct32BitValuesAndCloseDestroysTheObject) {
  int alive = 0;
  std::set<HANDLE> seen;
  std::vector<HANDLE> handles;
  for (int i = 0; i < 100; ++i) {
    HANDLE h = AddHandle(std::make_shared<Counted>(&alive));
    ASSERT_NE(h, 0u);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_EQ(h % 4, 0u);
    ASSERT_TRUE(seen.insert(h).second);
    handles.push_back(h);
  }
  EXPECT_EQ(alive, 100);
  for (HANDLE h : handles) EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(alive, 0);
}

TEST(HandleTable, ClosingAClosedOrUnknownHandleFailsWithInvalidHandle) {
  int alive = 0;
  HANDLE h = AddHandle(std::make_shared<Counted>(&alive));
  ASSERT_TRUE(CloseHandle(h));
  SetLastError(0);
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(0));
  EXPECT_EQ(FindHandle(h), nullptr);
}

TEST(HandleTable, DuplicateKeepsTheObjectUntilTheLastHandleCloses) {
  int alive = 0;
  HANDLE h = AddHandle(std::make_shared<Counted>(&alive));
  HANDLE copy = 0;
  ASSERT_TRUE(DuplicateHandle(0, h, 0, &copy, 0, FALSE, 0));
  EXPECT_NE(copy, h);
  CloseHandle(h);
  EXPECT_EQ(alive, 1);
  EXPECT_NE(FindHandleAs<Counted>(copy), nullptr);
  CloseHandle(copy);
  EXPECT_EQ(alive, 0);
}

TEST(HandleTable, WaitOnAnObjectThatCannotBeWaitedOnFails) {
  int alive = 0;
  HANDLE h = AddHandle(std::make_shared<Counted>(&alive));
  EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForSingleObject(0x12345678, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  CloseHandle(h);
}

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  DWORD other = 1;
  std::thread([&] { other = GetLastError(); }).join();
  EXPECT_EQ(other, ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace

#include "platform/base/thread_local_storage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/last_error.h"

namespace {

TEST(ThreadLocalStorage, EachThreadHasItsOwnValue) {
  DWORD slot = TlsAlloc();
  ASSERT_NE(slot, TLS_OUT_OF_INDEXES);
  int mine = 1, theirs = 2;
  ASSERT_TRUE(TlsSetValue(slot, &mine));
  LPVOID seenBefore = &mine, seenAfter = nullptr;
  std::thread([&] {
    seenBefore = TlsGetValue(slot);
    TlsSetValue(slot, &theirs);
    seenAfter = TlsGetValue(slot);
  }).join();
  EXPECT_EQ(seenBefore, nullptr);
  EXPECT_EQ(seenAfter, &theirs);
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(TlsGetValue(slot), &mine);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_TRUE(TlsFree(slot));
}

TEST(ThreadLocalStorage, AReallocatedSlotStartsEmptyInEveryThread) {
  DWORD slot = TlsAlloc();
  int value = 3;
  TlsSetValue(slot, &value);
  ASSERT_TRUE(TlsFree(slot));
  DWORD again = TlsAlloc();
  ASSERT_EQ(again, slot);  // the lowest free index comes back
  EXPECT_EQ(TlsGetValue(again), nullptr);
  TlsFree(again);
}

TEST(ThreadLocalStorage, BadOrFreedIndexesFail) {
  DWORD slot = TlsAlloc();
  TlsFree(slot);
  for (DWORD index : {slot, TLS_SLOT_COUNT, TLS_OUT_OF_INDEXES}) {
    SetLastError(0);
    EXPECT_EQ(TlsGetValue(index), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(TlsSetValue(index, &slot));
    EXPECT_FALSE(TlsFree(index));
  }
}

TEST(ThreadLocalStorage, RunsOutOfIndexesAndRecovers) {
  std::vector<DWORD> taken;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  EXPECT_LE(taken.size(), TLS_SLOT_COUNT);
  ASSERT_FALSE(taken.empty());
  TlsFree(taken.back());
  EXPECT_EQ(TlsAlloc(), taken.back());
  for (DWORD slot : taken) TlsFree(slot);
}

}  // namespace

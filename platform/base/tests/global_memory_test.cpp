#include "platform/base/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/last_error.h"
#include "platform/base/memory_faults.h"

namespace {

TEST(GlobalMemory, ZeroInitMovableBlockLocksAndCountsLocks) {
  HGLOBAL h = GlobalAlloc(GHND, 100);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(GlobalSize(h), 100u);
  auto* p = static_cast<unsigned char*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0) << i;
  EXPECT_EQ(GlobalLock(h), p);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
  EXPECT_TRUE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GetLastError(), NO_ERROR);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  EXPECT_EQ(GlobalHandle(p), h);
  EXPECT_EQ(GlobalFree(h), 0u);
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GlobalHandle(p), 0u);
}

TEST(GlobalMemory, FixedBlockHasNoLockCount) {
  HGLOBAL h = GlobalAlloc(GPTR, 8);
  void* p = GlobalLock(h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  GlobalFree(h);
}

TEST(GlobalMemory, ReAllocKeepsContentAndClearsGrowthWhenAsked) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(h), "abcd", 4);
  GlobalUnlock(h);
  ASSERT_EQ(GlobalReAlloc(h, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
  auto* p = static_cast<char*>(GlobalLock(h));
  EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
  for (int i = 4; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
  EXPECT_EQ(GlobalSize(h), 4096u);
  EXPECT_EQ(GlobalHandle(p), h);
  GlobalUnlock(h);
  ASSERT_EQ(GlobalReAlloc(h, 2, 0), h);
  EXPECT_EQ(GlobalSize(h), 2u);
  GlobalFree(h);
}

TEST(GlobalMemory, LockedBlockDoesNotMoveWithoutPermission) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  void* p = GlobalLock(h);
  EXPECT_EQ(GlobalReAlloc(h, 1 << 20, 0), 0u);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(GlobalSize(h), 16u);
  EXPECT_EQ(GlobalLock(h), p);
  GlobalUnlock(h);
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST(GlobalMemory, InvalidHandlesAndOversizeRequestsFail) {
  EXPECT_EQ(GlobalLock(0x4444), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GlobalFree(0x4444), 0x4444u);
  EXPECT_EQ(GlobalAlloc(GHND, kMaxGlobalBlock + 1), 0u);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  HGLOBAL empty = GlobalAlloc(GHND, 0);
  ASSERT_NE(empty, 0u);
  EXPECT_EQ(GlobalSize(empty), 0u);
  GlobalFree(empty);
}

TEST(GlobalMemory, TheFaultHookFailsTheRequestsItChoosesAndLeavesTheBlockWhole) {
  HGLOBAL h = GlobalAlloc(GHND, 8);
  ASSERT_NE(h, 0u);
  std::memcpy(GlobalLock(h), "1234567", 8);
  GlobalUnlock(h);
  SetMemoryFaultHook([](SIZE_T bytes) { return bytes == 64; });
  SetLastError(0);
  EXPECT_EQ(GlobalAlloc(GHND, 64), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(GlobalReAlloc(h, 64, GMEM_MOVEABLE), 0u);
  EXPECT_EQ(GlobalSize(h), 8u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(h)), "1234567");
  GlobalUnlock(h);
  HGLOBAL other = GlobalAlloc(GHND, 65);
  EXPECT_NE(other, 0u) << "other sizes pass";
  SetMemoryFaultHook({});
  HGLOBAL after = GlobalAlloc(GHND, 64);
  EXPECT_NE(after, 0u);
  GlobalFree(after);
  GlobalFree(other);
  GlobalFree(h);
}

TEST(GlobalMemory, StatusReportsPhysicalMemory) {
  MEMORYSTATUS status;
  GlobalMemoryStatus(&status);
  EXPECT_EQ(status.dwLength, sizeof status);
  EXPECT_GT(status.dwTotalPhys, 0u);
  EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
  EXPECT_LE(status.dwMemoryLoad, 100u);
}

}  // namespace

#include "platform/base/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/base/global_memory_faults.h"
#include "platform/base/last_error.h"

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

TEST(GlobalMemory, TheFaultHookFailsTheRequestsItChoosesAndChangesNothing) {
  HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_NE(kept, 0u);
  std::memcpy(GlobalLock(kept), "12345678", 8);
  GlobalUnlock(kept);
  std::vector<SIZE_T> asked;
  SetGlobalAllocFault([&](SIZE_T bytes) {
    asked.push_back(bytes);
    return bytes >= 100;
  });
  SetLastError(0);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 100), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(GlobalReAlloc(kept, 200, GMEM_MOVEABLE), 0u);
  EXPECT_EQ(GlobalSize(kept), 8u);
  EXPECT_EQ(std::memcmp(GlobalLock(kept), "12345678", 8), 0);
  GlobalUnlock(kept);
  HGLOBAL small = GlobalAlloc(GMEM_MOVEABLE, 99);
  EXPECT_NE(small, 0u) << "the hook chose to let it pass";
  EXPECT_EQ(GlobalReAlloc(kept, 4, GMEM_MOVEABLE), kept) << "shrinking asks nothing";
  EXPECT_EQ(asked, (std::vector<SIZE_T>{100, 200, 99}));
  SetGlobalAllocFault({});
  HGLOBAL large = GlobalAlloc(GMEM_MOVEABLE, 100);
  EXPECT_NE(large, 0u);
  for (HGLOBAL block : {kept, small, large}) GlobalFree(block);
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

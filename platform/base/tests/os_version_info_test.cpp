/*
 * Checks GetVersionExA from both sides: a block whose size field is exactly right is filled in,
 * and a block of another size, or none at all, is refused with an error.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/last_error.h"
#include "platform/base/os_version_info.h"

namespace {

TEST(OSVersionInfoTest, ReportsNTFiveOne) {
  OSVERSIONINFOA info;
  // A field the call forgot to write would show as 0x5A bytes here, where a zeroed block would
  // hide it, above all in szCSDVersion, which is expected to be all zero.
  std::memset(&info, 0x5A, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwOSVersionInfoSize, sizeof info);
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(info.dwMajorVersion, 5u);
  EXPECT_EQ(info.dwMinorVersion, 1u);
  EXPECT_EQ(info.dwBuildNumber, 2600u);
  for (CHAR c : info.szCSDVersion) EXPECT_EQ(c, 0);
}

TEST(OSVersionInfoTest, RefusesAWrongSizeAndLeavesTheBlock) {
  for (DWORD size : {DWORD(0), DWORD(sizeof(OSVERSIONINFOA) - 1), DWORD(sizeof(OSVERSIONINFOA) + 8)}) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = size;
    info.dwMajorVersion = 77;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(&info)) << size;
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << size;
    EXPECT_EQ(info.dwMajorVersion, 77u) << size;
  }
  SetLastError(0);
  EXPECT_FALSE(GetVersionExA(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace

/*
 * Checks the codes ClassifyOSVersion gives for chosen platform and version numbers, then that
 * U_GetOSVersion agrees with it on the running system.
 */
#include <gtest/gtest.h>

#include "util/os_version.h"
#include "util/vrnutl.h"

namespace {

TEST(OSVersionTest, ClassifiesByPlatformAndVersion) {
  struct Case {
    DWORD platform, major, minor;
    int code;
  };
  // On NT, 4.0 gives 21 and 5.1 gives 22, while 3.51 and 6.0 fall back to 20. The last row shows
  // platform 7 classified like VER_PLATFORM_WIN32_WINDOWS: 4.1 gives 12.
  const Case cases[] = {
      {VER_PLATFORM_WIN32s, 3, 1, 1},          {VER_PLATFORM_WIN32_NT, 4, 0, 21},
      {VER_PLATFORM_WIN32_NT, 5, 1, 22},       {VER_PLATFORM_WIN32_NT, 3, 51, 20},
      {VER_PLATFORM_WIN32_NT, 6, 0, 20},       {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 11},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 1, 12},  {VER_PLATFORM_WIN32_WINDOWS, 4, 90, 10},
      {7, 4, 1, 12},
  };
  for (const Case& c : cases) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    info.dwPlatformId = c.platform;
    info.dwMajorVersion = c.major;
    info.dwMinorVersion = c.minor;
    EXPECT_EQ(ClassifyOSVersion(info), c.code) << c.platform << " " << c.major << "." << c.minor;
  }
}

TEST(OSVersionTest, ReportsTheRunningSystem) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(U_GetOSVersion(), ClassifyOSVersion(info));
}

}  // namespace

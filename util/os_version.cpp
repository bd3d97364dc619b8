/*
 * Chooses by platform id, then by major version for NT and minor version otherwise; unlisted
 * numbers give 20 or 10.
 */
#include "util/os_version.h"

int ClassifyOSVersion(const OSVERSIONINFOA& info) {
  switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
      return 1;
    case VER_PLATFORM_WIN32_NT:
      if (info.dwMajorVersion == 4) return 21;
      if (info.dwMajorVersion == 5) return 22;
      return 20;
    default:
      if (info.dwMinorVersion == 0) return 11;
      if (info.dwMinorVersion == 1) return 12;
      return 10;
  }
}

// The system version (GetVersionExA). This platform answers as the NT family, version 5.1,
// build 2600, with no service pack text.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  CHAR szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fills `info`, whose size field the caller sets; FALSE (ERROR_INSUFFICIENT_BUFFER) for null or
// when the size field is not that of the structure, leaving the block untouched.
VRN_API BOOL GetVersionExA(OSVERSIONINFOA* info);

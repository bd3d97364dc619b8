// Classifying the running system's version for the callers of U_GetOSVersion.
#pragma once

#include "platform/base/os_version_info.h"

// The version code of a filled version record (see U_GetOSVersion).
int ClassifyOSVersion(const OSVERSIONINFOA& info);

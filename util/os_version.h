// Classifying the running system's version for the callers of U_GetOSVersion.
#pragma once

#include "util/standin/os_version_standin.h"

// The version code of a filled version record (see U_GetOSVersion).
int ClassifyOSVersion(const OSVERSIONINFOA& info);

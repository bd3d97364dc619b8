// Conversion of data files of older formats into the current one. The converters are not part
// of this build: every entry point reports that the conversion is not available, so that an
// old file is never opened as if it were current.
#pragma once

#include "platform/base/types.h"

// Each converts the old file into a new unnamed current-format data file and opens it:
// non-zero on success, 0 on failure. Version 1.0 and 2.x files are named by their path
// without extension, version 3.x and the device-maker editions (class 98 or 97) by their
// container name.
VRN_API int ConvertVer1File(const char* path, void* prefs, HWND progress, int position, int end);
VRN_API int ConvertVer2File(const char* path, void* prefs, HWND progress, int position, int end);
VRN_API int ConvertVer3File(const char* containerName, void* prefs, HWND progress, int position,
                            int end);
VRN_API int ConvertMrkFile(int formatClass, const char* containerName, void* prefs, HWND progress,
                           int position, int end);

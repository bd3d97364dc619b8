// Win32 errors of the file functions where errno alone cannot tell them apart.
#pragma once

#include <string>

#include "platform/base/types.h"

// ERROR_PATH_NOT_FOUND when the folder of `nativePath` is missing, else ERROR_FILE_NOT_FOUND.
DWORD MissingPathError(const std::string& nativePath);
// The Win32 error of a failed call on `nativePath`: as ErrorFromErrno, except that a missing
// name is told apart from a missing folder.
DWORD FileErrorFromErrno(int errnoValue, const std::string& nativePath);
// Sets the last error as FileErrorFromErrno from errno and returns FALSE.
BOOL FailWithFileErrno(const std::string& nativePath);

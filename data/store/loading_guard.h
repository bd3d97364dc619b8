// The loading guard: processes that share the working files of one data file build each
// record type's engine files only once. Whoever comes first builds them under the named mutex
// "Load-" + the name of the type's working ".rec" file; the others wait, then find them ready.
#pragma once

#include "platform/base/types.h"

// File kinds of the working files.
inline constexpr int kDataFileKind = 1;
inline constexpr int kExchangeFileKind = 2;

// The guard result when the guard could not be had: build without it.
inline constexpr HANDLE kLoadingGuardFailed = INVALID_HANDLE_VALUE;

// Whether the type's working ".rec" file exists.
BOOL TypeWorkFilesExist(int type, int kind);

// 0 when the working files exist (nothing to build); the owned mutex when the caller must
// build them and then release it (ReleaseMutex, CloseHandle); kLoadingGuardFailed when the
// mutex could not be made or taken within 240 waits of 500 ms.
HANDLE CheckTempLoading(int type, int kind);

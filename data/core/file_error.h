// The file error: the detailed result of the current exported call of the library.
// Every export that reports through it clears it on entry; the first error of a call wins.
#pragma once

#include "platform/base/types.h"

// The file error of the last exported call: 0 none, positive a system error code, -100 to
// -699 the engine's codes, other negative values the library's own.
VRN_API int32_t GetFileError();
// Stores a code unless an error is already stored in this call.
void SetFileError(int32_t code);
// Stores a code over whatever is stored (for the few places that replace an earlier error).
void ReplaceFileError(int32_t code);
// Stores 0 (no error).
void ClearFileError();

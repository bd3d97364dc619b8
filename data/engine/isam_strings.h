// Text helpers of the engine, for file and key names (NUL-terminated code page 932).
#pragma once

#include "platform/base/types.h"

// Bytes before the NUL.
int IsamStrLen(const char* text);
// Byte-wise comparison as unsigned bytes: negative, 0 or positive.
int IsamStrCmp(const char* a, const char* b);

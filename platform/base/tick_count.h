// The millisecond tick count and sleeping.
#pragma once

#include "platform/base/types.h"

// Milliseconds since an arbitrary point near system start; wraps to 0 after 2^32 ms
// (about 49.7 days), so callers compare ticks by unsigned difference.
VRN_API DWORD GetTickCount();
// Suspends the calling thread for at least `milliseconds`; 0 only yields the processor and
// INFINITE never returns.
VRN_API void Sleep(DWORD milliseconds);

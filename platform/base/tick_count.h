// The millisecond tick count and sleeping. The tick count is the machine's unless it has been
// set: tests that measure intervals (stopwatches, alarm repeats) set it through the calls below,
// or in test builds through the variable VRN_TICK_COUNT, which child processes inherit: "5000"
// holds the count at 5000, "@5000" starts it there and lets it count on.
#pragma once

#include "platform/base/types.h"

// Milliseconds since an arbitrary point near system start; wraps to 0 after 2^32 ms
// (about 49.7 days), so callers compare ticks by unsigned difference.
VRN_API DWORD GetTickCount();
// Suspends the calling thread for at least `milliseconds`; 0 only yields the processor and
// INFINITE never returns.
VRN_API void Sleep(DWORD milliseconds);

// Sets the tick count to `ticks`; with `runs` it counts on from there, else it stands still.
VRN_API void SetTickCount(DWORD ticks, BOOL runs);
// Moves the tick count on by `milliseconds`, wrapping as the machine's does; a count that was
// not set runs on from the machine's count plus that much.
VRN_API void AdvanceTickCount(DWORD milliseconds);
// The machine's tick count again (in test builds, the one VRN_TICK_COUNT sets, if set).
VRN_API void ResetTickCount();

// The one clock every "now" of the system reads: the calendar time of the machine, unless it
// has been set. A set clock stands still at its moment or runs on from it. Tests set it through
// the calls below; in test builds also through the variable VRN_CLOCK, which child processes
// inherit: "2026-12-27 12:00:00" holds the clock at that local time, "@2026-12-27 12:00:00"
// starts it there and lets it run (the time of day may be cut to "12:00" or left out for
// 00:00).
#pragma once

#include <ctime>

#include "platform/base/types.h"

// Now, as clock_gettime(CLOCK_REALTIME) gives it.
VRN_API timespec ClockNow();
// Now in whole seconds, as time() gives it.
VRN_API time_t ClockSeconds();

// Sets the clock to a moment; with `runs` it goes on from there, else it stands still.
VRN_API void SetClock(time_t moment, BOOL runs);
// Sets the clock from a text of the form VRN_CLOCK takes, read in local time. FALSE, with the
// clock unchanged, for a text of another form or a date the calendar does not have.
VRN_API BOOL SetClockFromText(const char* text);
// The machine's clock again (in test builds, the one VRN_CLOCK sets, if set).
VRN_API void ResetClock();

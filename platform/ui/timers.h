// Timers: WM_TIMER at intervals, or a callback. Like Win32, a timer that fires while its last
// WM_TIMER still waits in the queue does not add another.
#pragma once

#include "platform/ui/ui_types.h"

// Starts or restarts timer `id` of the window; with a null window makes a new timer and
// returns its id. Returns 0 on failure.
VRN_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC callback);
// Stops a timer and drops its waiting WM_TIMER.
VRN_API BOOL KillTimer(HWND window, UINT_PTR id);

// Stops every timer of a window that is being destroyed.
void KillWindowTimers(HWND window);

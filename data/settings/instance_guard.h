// The single-instance guard of each program kind and the start-up mutex that keeps the start-ups
// of the main program and the alarm program from overlapping. Both are named mutexes shared by
// every process of the session.
#pragma once

#include "platform/base/types.h"

// Takes the instance mutex of a kind: its handle, held by the caller for its lifetime, or 0 when
// another instance owns it. A mutex whose owner ended without releasing it is taken over.
VRN_API HANDLE CheckSeveralActivation(int kind);
// Waits for the start-up mutex (up to 600 times 500 ms) and stores its handle in `mutex`:
// 1 when obtained, 0 after the time-outs, a failed wait, or when it cannot be created. The
// caller releases and closes it when its start-up is done.
VRN_API int WairSimultaneousActivation(int kind, HANDLE* mutex);

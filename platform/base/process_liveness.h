// Whether a process still runs, told by the process itself rather than by anything it left
// behind (a lock, a file): its id together with the moment it started, so that an id the
// system has given again to a later process is never taken for the first one. A process is
// gone from the moment it is killed or its exit begins, though the system may still be taking
// it down; waiting for that to finish is a separate step.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// One process among all the processes of the machine's uptime.
struct ProcessStamp {
  DWORD processId = 0;
  uint64_t startTime = 0;  // when it started, in the system's clock ticks after boot
};

// The stamp of a running process (0: this process). False, with ERROR_INVALID_PARAMETER,
// when no process has the id or it has ended.
BOOL GetProcessStamp(DWORD processId, ProcessStamp* stamp);
// Whether the process of a stamp runs: a process of that id and start time exists, has not
// ended, is not ending, and has no kill pending (a kill cannot be held off, so the process
// runs no more of its own code). A stamp of id 0 never runs.
BOOL IsProcessRunning(const ProcessStamp& stamp);
// Waits up to `milliseconds` until the process of a stamp has let go of everything it held:
// its files, file locks and mutexes (it has ended, and is at most a zombie, or another process
// has its id now). TRUE when it has; FALSE at the time-out, also for a process that runs.
BOOL WaitForProcessRelease(const ProcessStamp& stamp, DWORD milliseconds);

// Marks that a process holds for as long as it runs: a named record in the runtime folder of
// the process that made it (process_liveness.h). A mark tells other processes that its maker
// still runs, or that it has gone, from the moment it is killed, whatever it still holds; the
// marks of a process that ended normally go with it, those of one that was killed stay until
// the sweep.
#pragma once

#include "platform/base/process_liveness.h"
#include "platform/base/types.h"

// Makes the mark `name` this process's (replacing one of another process). FALSE, with the
// last error, when it cannot be written.
BOOL HoldProcessMark(LPCSTR name);
// Whether a mark of that name exists; its maker in `holder`, running or not.
BOOL GetProcessMarkHolder(LPCSTR name, ProcessStamp* holder);
// Whether the maker of the mark runs (FALSE also for no mark).
BOOL IsProcessMarkHeld(LPCSTR name);
// Removes the marks of processes that no longer run, and any mark that cannot be read; a file
// of another user is left alone. How many were removed.
int RemoveMarksOfGoneProcesses();

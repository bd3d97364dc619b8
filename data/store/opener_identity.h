// Who registered an open in the open-file table. A slot of an entry holds the program's window
// when it named one (SetWindowHandle), else a mark of the program's own process; either way the
// process that registered a value holds a process mark of that name (process_marks.h), so that
// the value is live exactly while that process runs: from the moment a program is killed its
// values are dead, whatever the system has still to take down of it, and a process that the
// system gave the dead one's id is not taken for it.
#pragma once

#include <cstddef>

#include "platform/base/process_liveness.h"
#include "platform/base/types.h"

// The value this process registers for an open now: its window, or its own mark. Held live
// from the first call until the process ends.
HWND CurrentOpener();

// Whether a registered value belongs to a process that still runs (0 never does).
bool IsLiveOpener(HWND opener);

// The process that registered a value, whether it runs or not; false when no process did
// (or its mark was swept away).
bool GetOpenerProcess(HWND opener, ProcessStamp* process);

// The name of the process mark of a value.
void OpenerMarkName(HWND opener, char* name, size_t size);

// Who registered an open in the open-file table. A slot of an entry holds the program's window
// when it named one (SetWindowHandle), else a mark of the program's own process; either way the
// process that registered a value holds a named mutex for it for the rest of its life, so that
// a value is live exactly as long as that process runs, and one left by a program that ended
// is told from one of a program still running without any window layer.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// The value this process registers for an open now: its window, or its own mark. Held live
// from the first call until the process ends.
HWND CurrentOpener();

// Whether a registered value belongs to a process that still runs (0 never does).
bool IsLiveOpener(HWND opener);

// The name of the mutex a process holds while a value it registered is live.
void OpenerMutexName(HWND opener, char* name, size_t size);

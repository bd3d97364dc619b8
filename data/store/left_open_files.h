// Start-up repair of the open-file table: entries whose openers ended without closing are
// brought down to the openers that still run, and the working files of an entry nobody holds
// any more are offered for deletion.
#pragma once

#include "platform/base/types.h"

// Runs the repair once per machine at a time ("VrnStartOpenFileCheck.mtx"). An opener still
// runs while the window it registered is live (window_liveness.h); without the window layer's
// check nothing can be told apart and the table is left as it is. 1 done or nothing to do.
int16_t CheckLeftOpenFiles();

// Deletes a working file: an empty name is ignored, a failed delete of a file still there is
// tried once more. True when the file is gone.
bool DeleteFileQuiet(const char* name);

// Whether a file exists (an empty name does not).
bool IsFilePresent(const char* name);

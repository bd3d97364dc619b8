// Start-up repair of the open-file table: entries whose openers ended without closing are
// brought down to the openers that still run, the working files of an entry nobody holds any
// more are offered for deletion, and what its openers left beside the data file goes.
#pragma once

#include "platform/base/types.h"

// Runs the repair once per machine at a time ("VrnStartOpenFileCheck.mtx"). An opener still
// runs while its process does (opener_identity.h). For an entry nobody holds any more the
// user is asked whether its working files (partial unpacks included) go; with nobody to ask
// the question's default, Yes, stands. The new container of a save that did not finish, a lock
// file nobody holds and the local open marks go in any case. 1 done or nothing to do.
int16_t CheckLeftOpenFiles();

// Deletes a working file: an empty name is ignored, a failed delete of a file still there is
// tried once more. True when the file is gone.
bool DeleteFileQuiet(const char* name);

// Whether a file exists (an empty name does not).
bool IsFilePresent(const char* name);

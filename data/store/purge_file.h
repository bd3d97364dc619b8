// Compaction of one record type's engine files before they are packed into a data file.
#pragma once

#include "platform/base/types.h"

// Compacts the record file at `recordFilePath`, then the whole logical file named by the path
// without its extension. 1 done; on a failure of either step the engine's code becomes the
// file error, the user is told which file could not be compacted, and the result is 0.
int PurgeISAMFile(const char* recordFilePath);

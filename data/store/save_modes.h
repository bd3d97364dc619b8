// The two process-wide switches of saving: backup mode (copy the old data file before saving
// over it) and fast-save mode (skip compaction). -1 means that the application preferences
// decide; any other value is used as it is.
#pragma once

#include "platform/base/types.h"

// Sets the backup mode; returns the previous effective mode.
VRN_API int SetBackupMode(int mode);
// The effective backup mode: 0 in the alarm program; the preference when the mode is -1 (0
// without preferences).
VRN_API int GetBackupMode();
// Sets the fast-save mode; returns the previous effective mode.
VRN_API int SetFastSaveMode(int mode);
// The effective fast-save mode: the preference when the mode is -1 (1 without preferences).
VRN_API int GetFastSaveMode();

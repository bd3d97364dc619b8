// Byte-range locks as LockFile takes them: exclusive, owned by one handle, keeping every other
// handle of the file (in this process or another) from locking, reading or writing the range.
// They are open-file-description locks, so they vanish when the handle closes or its process
// dies.
#pragma once

#include "platform/base/file_object.h"

// True when a handle other than `file` holds a lock on part of [offset, offset + length).
bool RangeLockedByOthers(const FileObject& file, ULONGLONG offset, ULONGLONG length);

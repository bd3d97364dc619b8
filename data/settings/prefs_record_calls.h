// The first steps that the reads and writes of a whole preferences record (the main program's,
// the alarm program's) share: the file name checked, the record's block made or locked, each
// failure kept as the library's file error.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// Clears the file error; false, with the file error ERROR_FILE_NOT_FOUND, without a name.
bool PrefsFileNamed(const char* fileName);
// A zero-filled movable block for a record of `size` bytes; 0 with the file error set.
HGLOBAL NewPrefsRecordBlock(size_t size);
// The record a write stores: `record` locked, or `current` (the library's own) when `record`
// is 0; null with the file error set. The caller unlocks `record`.
void* LockPrefsRecord(HGLOBAL record, void* current);

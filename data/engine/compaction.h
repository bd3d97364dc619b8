// Compaction: the live records of a logical file packed to the front of its record file in
// file order, each block exactly the size of its record, the free-space file emptied and
// the index file rebuilt. The new index is built before anything is packed, so that a
// record whose keys cannot be indexed fails the compaction with the files as they were.
#pragma once

#include "platform/base/types.h"

// Packs one record file (and empties its free-space file); 0 or -1 with the record-file code.
SHORT RecFileCompact(const char* recordFile);
// Compacts a whole logical file that no other process has open; 0 or -1 with the engine's
// error code.
SHORT IsamPurge(const char* baseName);

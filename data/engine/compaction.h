// Compaction: the live records of a logical file packed to the front of its record file in
// file order, each block exactly the size of its record, the free-space file emptied and
// the index file rebuilt. The new index is built before anything is packed, so that a
// record whose keys cannot be indexed fails the compaction with the files as they were. The
// new files are written beside the old ones and replace them together: a mark file made once
// they are complete tells the next open to finish a replacement that was cut short, so no
// opener ever meets a record file of one state with an index of the other.
#pragma once

#include <functional>

#include "platform/base/types.h"

// What a compaction writes beside a logical file while it runs, in place of the base name's
// extension: the new record, free-space and index files, then the mark that they are
// complete, which the next open finds and finishes from.
inline constexpr const char* kCompactionExtensions[] = {".~re", ".~vi", ".~ix", ".~ok"};
inline constexpr int kCompactionMark = 3;  // the index of the mark in kCompactionExtensions

// Packs one record file (and empties its free-space file); 0 or -1 with the record-file code.
SHORT RecFileCompact(const char* recordFile);
// Completes a compaction of the logical file of `recordFile` that was cut short after its new
// files were complete (a crash, a failed rename); nothing when none was. 0 or -1.
SHORT FinishCompaction(const char* recordFile);
// Compacts a whole logical file that no other process has open; 0 or -1 with the engine's
// error code. `meanwhile`, when given, is called at most once, on the calling thread while the
// trees of the new index grow on others: work of the caller's own, which must use no engine
// file and whose outcome does not touch the compaction's.
SHORT IsamPurge(const char* baseName, const std::function<void()>& meanwhile = {});

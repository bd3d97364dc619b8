// Key trees of an index file: B+-trees of 2,048-byte nodes mapping keys of up to 128 bytes to
// record positions, with or without duplicate keys, on the selected key of an open index file
// (index_file.h). A current position survives changes to the tree: next and previous find
// their way back from a copy of the current entry. Every operation returns 0 or -1 and leaves
// the code in the index error word.
//
// What a crash survives. Nodes are changed in place and never synced (the index lives in
// working files; only a saved data file is durable). A crash that loses every write of a change
// since the file's last sync leaves the tree as it was. A crash between two writes of a change,
// the earlier writes on disk and none after, loses no entry either: a split writes its new
// node, then the parent's entry for it, then the old node; a removal changes the parent's entry
// before the node; a merge writes the merged node before the parent forgets the other one and
// frees a node only once nothing leads to it. Every key but the one being changed is then
// still found, and the change can be made again; a walk may meet the entries of a split or
// merged node twice, or a removed last entry that no search leads to, until the index is built
// anew (compaction). A write torn inside a node is not survived.
#pragma once

#include "platform/base/types.h"

// Positioning modes of IsamIndexRead. Modes 9 to 13 are 4 to 8 with the caller's record
// position taking part in the comparison (in trees with duplicates).
enum IsamIndexMode : int {
  kIndexFirst = 0,
  kIndexNext = 1,
  kIndexLast = 2,
  kIndexPrevious = 3,
  kIndexAtOrAfter = 4,
  kIndexAfter = 5,
  kIndexEqual = 6,
  kIndexAtOrBefore = 7,
  kIndexBefore = 8,
  kIndexAtOrAfterPosition = 9,
  kIndexAfterPosition = 10,
  kIndexEqualPosition = 11,
  kIndexAtOrBeforePosition = 12,
  kIndexBeforePosition = 13,
};

// Creates the selected key's tree (the file must be open for exclusive writing, else -109;
// -106 when it exists).
SHORT IsamIndexCreateTree(SHORT slot, WORD duplicates);
// Drops the selected key's tree; its nodes stay in the file unreferenced.
SHORT IsamIndexDropTree(SHORT slot);
// Adds an entry; -110 when it is present (the same key, and in a tree with duplicates the
// same position too).
SHORT IsamIndexInsert(SHORT slot, const void* key, int length, LONG position);
// Removes the entry of `key` and `position`; -111 when it is absent.
SHORT IsamIndexDelete(SHORT slot, const void* key, int length, LONG position);
// Whether a failed insert or delete was refused before it wrote anything (the entry was
// present, absent, or could not be built). Any other failure may have reached the file.
bool IsamIndexRefused(SHORT code);
// Positions by `mode` and returns the entry's key (without its appended position; room for
// 128 bytes), the key's length and the entry's record position. -111 when no entry
// qualifies; any failure drops the current position.
SHORT IsamIndexRead(SHORT slot, int mode, const void* key, int length, LONG position,
                    void* keyOut, int* keyLength, LONG* recordPosition);

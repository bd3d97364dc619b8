// Moving a record to another division under a new key, with every reference to its old key.
#pragma once

#include "platform/base/types.h"

inline constexpr int kMoveFailed = 0;
inline constexpr int kMoved = 1;
inline constexpr int kNothingToMove = 2;  // the new key keeps the server numbering

// Gives the record (`size` bytes, beginning with its key) a new key of `division`, writes it
// under that key, then deletes the old one and points its sound file, its owned records and
// its links at the new key. kMoved; kNothingToMove when the new key would have the old one's
// server number and the record has an update time (the caller changes it in place);
// kMoveFailed when the new record could not be written (the old one is then untouched) or the
// old one could not be deleted (the record then stands under both keys). A memo keeps its place
// in the tree and its children; when it cannot be moved whole, the tree stays as it was. While a
// memo moves, the memos it rewrites answer kNothingToMove (they are rewritten in place and move
// on their own turn).
int MoveRecordToDivision(int type, void* record, DWORD size, int division);

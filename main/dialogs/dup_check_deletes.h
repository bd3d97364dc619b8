// Deleting a record that the duplicate check lists, with what belongs to it: the links to and
// from it; an address's histories, pictures and joint names; a memo's place in the memo tree.
#pragma once

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// Deletes the record of the type (1, 2, 3, 11 or 21) with everything that belongs to it. Either
// all of it goes or, when a deletion fails, nothing: false then. A key whose second word is 0
// names no record: nothing happens, true. `owner` owns the messages about memos of the tree
// that cannot be read.
bool DeleteListedRecord(int16_t type, const RecKey& key, HWND owner);

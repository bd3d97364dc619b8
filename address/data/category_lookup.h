// The schedule categories an address writes its birthday under: found by name in the table set
// of the address's division, or made and written when the set has none of that name.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

class RecordChangeSet;

// Kinds: 1 schedule, 2 period schedule, 3 to-do.
// The id of the category with that name whose table set is that of the division; else a new
// category of that name (colour 0) with its set's next serial, appended and written as a record
// of type 101, 102 or 103. 0 for another kind, a list that cannot grow, or a failed write
// (the new entry is then taken out again).
DWORD FindCategoryKeyByName(int kind, DWORD division, const char* name);
// The same within a run of changes: a new category leaves the list again when the run is taken
// back.
DWORD FindCategoryKeyByName(RecordChangeSet& changes, int kind, DWORD division, const char* name);
// The server of a division's table set: 0 for divisions 0, 1, 2 and 0xFFFFFF, for a division
// that is not listed or whose entry is not in use.
DWORD GetServerOfDivision(DWORD division);

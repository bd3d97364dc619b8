// The memo owner record of a division: the memo store keeps one owner per division in a chain
// that starts at the root record (RecKey 0, 0).
#pragma once

#include "platform/base/types.h"

// The owner record of a division of file kind 1 or 2 as a new movable block (the caller frees
// it), found along the owner chain; with `create` a missing owner is appended at the end of the
// chain, titled `name`, and linked both ways. The division is `divisionKey`; without one the
// division is not known and there is no owner. 0 when there is none or it could not be made.
HGLOBAL ReadMemoOwner(int kind, const char* name, DWORD divisionKey, BOOL create);

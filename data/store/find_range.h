// The key range a search runs over: a key of a type's open logical file with a lower and an
// upper bound, each taken from a record image that holds the bound values in the key's parts
// (numeric parts already in the sortable encoding).
#pragma once

#include "platform/base/types.h"

// Selects the key named `keyName` of the logical file at `slot` and bounds it by the two
// images. 1 done; 0 for a null name or image (the engine untouched) or an engine failure (its
// code is the file error; the key-not-found code -609 for a name the file lacks).
int SetFindRange(SHORT slot, const char* keyName, const void* startImage, const void* endImage);
// Clears both bounds of the selected key; 1 done, 0 with the engine's code as the file error.
int ClearFindRange(SHORT slot);

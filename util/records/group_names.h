// The names of the four category tables by kind: 0 schedule, 1 period-schedule and 2 to-do
// categories, 3 address classifications.
#pragma once

#include "platform/base/types.h"

// `key` when that category exists, its name copied into `name` (at least 32 bytes); -1 when it
// does not or the kind has no table.
VRN_API int U_GetGroupName(int kind, int key, char* name);
// The key of the category of that name, added when missing; 0 for an empty name (and when the
// table cannot grow); -1 for a kind without a table.
VRN_API int U_CheckGroupTable(int kind, const char* name);

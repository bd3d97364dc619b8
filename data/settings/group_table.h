// Category and class names by key: the schedule, period-schedule and to-do categories and the
// address classes of the data-file preferences, named by the data type whose records carry
// their keys (1, 2, 3 and 11).
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

// Name (at least 32 bytes) of the entry with this key: 1, or 0 with an empty name when no
// entry has it or the data type has no list.
int GetGroupNameIn(const DataPrefs* prefs, int dataType, DWORD key, char* name);
// Key of the entry with this name (exact; the name cut to the field's 31 bytes), appending a
// new entry with the list's last key plus 1 when none has it. 0 for an empty name, a data type
// without a list, or when the list cannot grow (file error set).
DWORD GetGroupKeyIn(DataPrefs* prefs, int dataType, const char* name);

// The same on the data-file preferences in force.
VRN_API int GetGroupName(int dataType, DWORD key, char* name);
VRN_API DWORD GetGroupKey(int dataType, const char* name);

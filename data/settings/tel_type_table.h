// The telephone-type table of the data-file preferences: 26-byte TelTypeItem entries whose
// free slots (key 0) are reused, the names of the telephone numbers of addresses.
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

// Grows, shrinks or allocates the table below the telephone-type part of a record (its count
// word lies 188 bytes and its block 194 bytes after `telTypePart`) to `count` entries, new
// bytes zero, and stores the count; a count of 0 gives the block back. 0 done, 8 out of
// memory, 87 for a count the count word cannot hold.
VRN_API DWORD Alloc_TelTypeTable(void* telTypePart, int count);
// Frees the table and sets its count, last key and block to 0. Returns 0.
VRN_API DWORD Free_TelTypeTable(void* telTypePart);

// Name (at least 12 bytes) and telephone type of the entry with this key: 1, or 0 with an
// empty name and type 0 when no entry has it (key 0 never matches).
int GetTelTypeNameIn(const DataPrefs* prefs, DWORD key, char* name, int* telType);
// Key of the entry with this name (case and width ignored; the name cut to the field's 11
// bytes) and, unless `telType` is -1, this type; a missing one is added into the first free
// slot or a new one when a type is given. 0 when not found with -1, for an empty name, or when
// the table cannot grow.
DWORD GetTelTypeKeyIn(DataPrefs* prefs, const char* name, int telType);

// The same on the data-file preferences in force.
VRN_API int GetTelTypeName(DWORD key, char* name, int* telType);
VRN_API DWORD GetTelTypeKey(const char* name, int telType);

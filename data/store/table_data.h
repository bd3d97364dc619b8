// The category, class and telephone-type lists read, written, rewritten, deleted and found as
// if they were records of the table types 101 to 104 and 110 (synchronisation with a group
// server exchanges them so). Keys of local entries come from the list's last-key counter;
// entries whose key carries no server number are stamped with the time of each change.
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

inline constexpr int kFindByUpdateTime = 16;

// A new unlocked movable block holding a copy of the entry with this key, or 0 (file error
// set: ERROR_FILE_NOT_FOUND when no entry has the key).
HGLOBAL ReadTableDataIn(const DataPrefs* prefs, int tableType, DWORD key);
// Appends an entry of `length` bytes (at most one entry is taken, the rest zero). A key of 0
// is issued from the last key and written into the caller's entry, as is the update time when
// it lies within `length`. 1 done; 0 for a key already in the list, bad arguments or a list
// that cannot grow (file error set).
int WriteTableDataIn(DataPrefs* prefs, int tableType, void* entry, int length);
// Copies the entry over the stored one with the same key and stamps it as WriteTableDataIn
// does. 1, also when no entry has the key (nothing changes); 0 when the list is missing.
int RewriteTableDataIn(DataPrefs* prefs, int tableType, void* entry, int length);
// Removes the entry with this key, moving the later ones up. 1 removed or not present; 0 for
// an empty or missing list or when the list cannot shrink.
int DeleteTableDataIn(DataPrefs* prefs, int tableType, DWORD key);
// For find type 16 the entries whose update time lies in [range[0], range[1]] (unsigned;
// range[1] 0: no upper limit; both 0: the entries never stamped), in list order, in a new
// unlocked movable block, and their number in `count`. 0 with a count of 0 for no hits or
// another find type.
HGLOBAL FindTableDataIn(const DataPrefs* prefs, int tableType, int findType, const DWORD* range,
                        int16_t* count);

// The exported calls, on the data-file preferences in force.
VRN_API HGLOBAL ReadTableData(int16_t tableType, DWORD key);
VRN_API int WriteTableData(int16_t tableType, void* entry, int length);
VRN_API int RewriteTableData(int16_t tableType, void* entry, int length);
// Also records the deletion of a local entry for the next synchronisation.
VRN_API int DeleteTableData(int16_t tableType, DWORD key);
VRN_API HGLOBAL FindTableData(int16_t tableType, int16_t findType, const DWORD* range,
                              int16_t* count);

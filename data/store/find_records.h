// The exported find calls of the data file: records of one type by a find type and a find
// argument, as one hit per call (continued by NEXT_FND) or as a hit list, and the first hit's
// size and place without the record.
#pragma once

#include "data/store/record_info.h"
#include "platform/base/types.h"

// A movable block of the hits (the caller frees it) with their number in `count`: one whole
// record for a variable-length type other than addresses, for RKEY_FND and for a NEXT_FND
// that continues one (the type then stays open for the next NEXT_FND); otherwise a hit list.
// Null with count 0 when nothing is found (the find engine's file error), on a pair outside
// the find-key table, and when the type's lock stays taken for ten tries (file error -209).
// `progress` gets PBM_SETPOS with `start` before the find and `end` after it.
extern "C" VRN_API HGLOBAL FindDBRecord(int16_t type, int16_t findType, const void* argument,
                                        int16_t* count, HWND progress, WPARAM start, WPARAM end);
// Fills `info` for the first hit of the find (type, key, whole length, position); TRUE when a
// record was found. `info` is zeroed, its type set, in every case.
extern "C" VRN_API BOOL FindRecordInfo(int16_t type, int16_t findType, const void* argument,
                                         RecordInfo* info);

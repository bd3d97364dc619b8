// Finding records of the open exchange file by a find type and a find argument, as the data
// file's finds do, on a type opened with OpenIEPortFile (neither opened nor released here).
#pragma once

#include "data/store/record_info.h"
#include "platform/base/types.h"

// A movable block of the hits (the caller frees it) with their number in `count`: one whole
// record per call (continued by NEXT_FND) for a type with variable-length records, addresses
// included; otherwise a hit list. Null with count 0 when nothing is found, on a pair outside
// the find-key table, or for a type that is not open (-602). Takes no lock; the owner and
// synchronisation finds get no handling of their own.
extern "C" VRN_API HGLOBAL FindIEPortRecord(int16_t type, int16_t findType, const void* argument,
                                            int16_t* count);
// Fills `info` (zeroed, its type set, in every case) for the first hit of the find; TRUE when
// a record was found. Holds the type's exchange-file lock (the type plus 100) for the find
// only: ten tries half a second apart, else file error -209. The synchronisation find runs as
// in FindDBRecordInfo; the owner find, which would have to make records, is refused.
extern "C" VRN_API BOOL FindIEPortRecordInfo(int16_t type, int16_t findType,
                                             const void* argument, RecordInfo* info);

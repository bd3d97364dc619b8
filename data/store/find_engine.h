// The search driver under the find calls: one hit per call, continued by NEXT_FND from the
// search state in the type's DataTypeState entry, or every hit at once in a hit list.
#pragma once

#include "data/store/record_info.h"
#include "platform/base/types.h"

// The result of FindRecordStep when it filled an information record.
inline constexpr HGLOBAL kFoundInfoMarker = 0xFFFFFFFFu;
// Element size of an address record in a hit list (its unpacked layout).
inline constexpr DWORD kHitListAddressSize = 2468;

// Finds the next hit of the type at `slot` in the `selector`'s table: a new search for any
// find type but NEXT_FND (its range built in the two zero-filled images of the type's fixed
// size), the search in progress for NEXT_FND. Returns the hit as a new movable block (the
// caller frees it) holding the whole record, a large object's body restored unless
// `keepMemoStubs` is set and the record is a memo; with `info` the information record is
// filled instead and the result is kFoundInfoMarker. Null when nothing (more) is found, the
// search then ended (file error -405 for NEXT_FND without a search in progress).
HGLOBAL FindRecordStep(int type, int findType, SHORT slot, const void* argument,
                       void* startImage, void* endImage, int selector, RecordInfo* info,
                       BOOL keepMemoStubs);

// Every hit in the range already set (SetFindRange) as one zero-filled movable block, the hits
// back to back, each of the first record's length (address records unpacked); `count`
// receives their number. The block grows as hits come and is shrunk to them. `progress` gets
// PBM_SETPOS with first + (last - first) x hits / live records before the first record and
// after each hit. Null with count 0 when nothing is found or on failure.
HGLOBAL BuildHitList(int type, int findType, SHORT slot, const void* argument, int16_t* count,
                     int selector, HWND progress, WPARAM first, WPARAM last);

// The record cursor: the records a caller means, of one record type, one by one. The keys come
// from the data file (every record of the type) or from the owning module (its selection,
// search hits, marked records, or the records of a date range). One cursor per process, on the
// user-interface thread.
#pragma once

#include "platform/base/types.h"

// Request kinds.
inline constexpr int kCursorAllRecords = 0;
inline constexpr int kCursorSelected = 1;
inline constexpr int kCursorSearchHits = 2;
inline constexpr int kCursorMarked = 3;
inline constexpr int kCursorDateRange = 4;  // the condition points to two time values (from, to)
inline constexpr int kCursorNext = 5;

// How many records the request yields; ends a running cursor. 0 for kCursorNext or a null
// condition. For the other kinds the condition's first 16-bit value is passed to the module.
VRN_API int U_GetVRNRecCnt(int type, int kind, short* condition);
// A copy of the request's first record (kinds 0 to 4) or of the running cursor's next one
// (kCursorNext), as a movable block the caller frees; NULL at the end, for a null condition,
// and for a record that cannot be read (the cursor still moves on).
VRN_API HGLOBAL U_GetVRNRecord(int type, int kind, short* condition);

// The small tests a find applies to a record: dates and times against each other and against
// today, a division against the find's division list, and the secret filter. Dates are three
// 16-bit words (year, month, day) and times two (hour, minute), read wherever they lie.
#pragma once

#include <vector>

#include "platform/base/types.h"

// 0 equal, 1 the first later, -1 the first earlier (year, month, day as unsigned words).
int CompareDate(const void* first, const void* second);
// The same over hour and minute.
int CompareTime(const void* first, const void* second);
// Fills the 6 bytes at `date` with the local date.
void GetTodayDate(void* date);
// 0 today, 1 later than today, -1 earlier.
int CompareWithToday(const void* date);

// The keys of a division list held in a global block, up to its terminating 0 and never past
// the block; empty for no list or a handle that does not lock.
std::vector<int32_t> ReadKeyList(HGLOBAL list);
// 1 when there is no list (handle 0) or it holds the key, else 0.
int IsKeyInList(HGLOBAL list, int32_t key);
// 1 when the filter is 0 or the record's secret byte is 0.
int PassesHideFlag(int32_t filter, BYTE secret);

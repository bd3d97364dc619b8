// Which records inside a find's key range are hits: the secret filter, the division list,
// the date, time, group and option tests of each pair, and the memo-tree walk. The argument of
// DVSN_FND holds its division list at 0 and its secret filter at 4.
#pragma once

#include "platform/base/types.h"

// 1 when `record` (`length` bytes in the caller's layout; for MEMO_FND its fixed part) is a
// hit of the pair with `argument`, else 0. A record shorter than the fields a test reads is
// no hit. `selector` names the table whose file a picture's address is read from.
int FilterFoundRecord(int type, int findType, const void* argument, const void* record,
                      DWORD length, int selector);
// Whether the hit-list form tests its records: address records under UPDT_FND, and every
// record under DVSN_FND, whose range spans the divisions between the listed ones.
bool HitListFilters(int type, int findType);

// Finds over a key of a start date and an end date (TermDate) that drop every record ending
// before the find's first day: that end date is in the key, so such records are passed over
// by the key alone and never read.
#pragma once

#include "platform/base/types.h"

// Sets the test on the range just set for the pair (SetFindRange) when the pair's acceptance
// refuses every record whose end date lies before the date at the start of `argument`;
// nothing for any other pair. 1 done or nothing to do, 0 when the engine refused (its code is
// the file error).
int SetFindKeyFilter(int type, int findType, SHORT slot, const void* argument);

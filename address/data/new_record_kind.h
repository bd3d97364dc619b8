// The division a new address gets from the kinds the list shows.
#pragma once

#include <cstdint>

// Persons only 1, companies only 2, shops only 0; otherwise the default division of the
// application preferences (a group when only groups are shown), which must be a shown group
// of the division list or else becomes its first shown group. Without a division list: that
// default when it is 0, 1 or 2, else 1.
int32_t GetDefaultKindForNewRecord();

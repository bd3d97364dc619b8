// An address split by the postal dictionary into prefecture, town part and rest.
#pragma once

#include "postal/separated_address.h"

// Splits the address (mode 1: a designated city with its ward); false, `parts` untouched, when
// the dictionary gives nothing; else `parts` holds the split and the result says whether both
// the town part and the rest are given.
bool SplitAddress(SeparatedAddress* parts, const char* address, int mode);

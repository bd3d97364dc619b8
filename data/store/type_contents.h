// Whether a data file holds anything of a record type, from its container header.
#pragma once

#include "platform/base/types.h"

// 1 when the header (`header`, else the header of the open data file for selector 0 or of the
// open exchange file for selector 2) records no bytes for the type: its four engine-file sizes
// are 0. Also 1 without a header or for a type without a data-type index; 0 when the header
// cannot be locked or is too short to be one.
int IsDataTypeEmpty(int type, int selector, HGLOBAL header);

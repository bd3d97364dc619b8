// Changing the depth of a packed DIB without the imaging control.
#pragma once

#include "platform/base/types.h"

// A new block with the packed DIB in `block` at `bits` per pixel (16-bit rows read by the
// header's masks); 0 when the block does not hold a DIB that fits it.
HGLOBAL ConvertDibDepth(HGLOBAL block, int bits);

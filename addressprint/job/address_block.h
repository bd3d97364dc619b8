// The address record a key table names, in a block of its own for the callbacks that hand
// records on as blocks.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// The record of the key pair, read by ReadAddressRecord, in a movable block of its own (the
// receiver frees it); 0 when it cannot be read.
HGLOBAL ReadAddressBlock(const int32_t* key);

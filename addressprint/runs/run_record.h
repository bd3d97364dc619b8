// Reading the records of a run through the address-image window: a record that cannot be read
// is named to the user, who chooses to stop there or to go on without it, as the library's
// other runs do.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// The record of the key pair in a block of its own, or 0 after asking about it; `stop` tells
// whether the user chose to stop the run.
HGLOBAL ReadRunRecord(HWND window, const int32_t* key, bool* stop);

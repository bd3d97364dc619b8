// A test hook on the global memory blocks: while it is set, every GlobalAlloc and every
// GlobalReAlloc that grows a block asks it first, and fails with ERROR_NOT_ENOUGH_MEMORY,
// changing nothing, when it answers true. Tests use it to show that a failed allocation
// keeps what was stored.
#pragma once

#include <functional>

#include "platform/base/types.h"

// Sets the hook (an empty function removes it); it is given the bytes asked for.
VRN_API void SetGlobalAllocFault(std::function<bool(SIZE_T bytes)> fault);

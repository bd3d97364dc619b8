// Test-only fault injection for global memory: GlobalAlloc and GlobalReAlloc (and their Local
// forms) ask the hook before they take memory, and fail with ERROR_NOT_ENOUGH_MEMORY when it
// says so. With no hook installed the check costs one atomic load.
#pragma once

#include <functional>

#include "platform/base/types.h"

// Told the size asked for (the new size of a resize); true fails the call.
using MemoryFaultHook = std::function<bool(SIZE_T bytes)>;

// Installs a hook of the test's own (empty to remove it). It may run on any thread and must
// not allocate global memory itself.
void SetMemoryFaultHook(MemoryFaultHook hook);

// Asked by the allocation functions: whether the request fails.
bool CheckMemoryFault(SIZE_T bytes);

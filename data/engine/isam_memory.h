// Memory of the engine: blocks of at most 65,535 bytes from the process heap, not cleared.
#pragma once

#include "platform/base/types.h"

// A block of `size` bytes, or null when there is no memory.
void* IsamAlloc(WORD size);
// Frees a block of IsamAlloc; null does nothing.
void IsamFree(void* block);
// The pointer through which an allocation is reached: the block itself.
void* IsamPassPointer(void* block);

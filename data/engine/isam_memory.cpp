/*
 * Forwards to malloc and free, with zero-size requests raised to one byte.
 */
#include "data/engine/isam_memory.h"

#include <cstdlib>

void* IsamAlloc(WORD size) { return std::malloc(size == 0 ? 1 : size); }

void IsamFree(void* block) { std::free(block); }

void* IsamPassPointer(void* block) { return block; }

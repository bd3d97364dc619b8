// Dump lines of find arguments for the debug log.
#pragma once

#include <cstddef>
#include <string>

#include "platform/base/types.h"

// The keys of a zero-terminated list of 32-bit division keys in decimal, joined by "/"; empty
// for no list. A find argument holds its list as the handle of a global-memory block.
std::string FormatKeyList(HGLOBAL list);
// The find-argument line of a find (null argument allowed) after a prefix, cut to `size` bytes
// at a character boundary.
void FormatFindDump(int type, int findType, const void* argument, const char* prefix, char* line,
                    size_t size);
// With the log on, writes the find-argument line; 1 when written, else 0.
VRN_API int Debug_FindDump(int type, int findType, const void* argument, const char* prefix);

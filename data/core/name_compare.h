// Comparison of names (divisions, categories, telephone types) as the user sees them equal.
#pragma once

#include "platform/base/types.h"

// The system's comparison ignoring case; 0 when equal.
int CompareNameNoCase(const char* a, const char* b);
// 1 when the names are equal once both are in half width and upper case, else 0; 0 also when
// either name is 1,024 bytes or longer.
VRN_API int CompareName(const char* a, const char* b);

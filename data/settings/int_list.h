// Lists of integers as the preference stores hold them: numbers joined by a separator.
#pragma once

#include "platform/base/types.h"

// Writes `count` numbers into `text`, each with at least two digits ("%02d"), `separator`
// between them; no numbers give "". The caller's buffer holds the whole text.
VRN_API void IntToString(char* text, const int32_t* values, int count, const char* separator);
// Splits `text` (changed: separators become NULs) at `separator` and converts the pieces.
// *count is the most numbers wanted on entry and the numbers found on return (an empty text
// gives one 0). Returns a zero-filled movable block of the wanted count of 32-bit integers that
// the caller frees, or 0 (count 0) when no block could be had or no number was wanted.
VRN_API HGLOBAL StringToInt(char* text, int* count, char separator);

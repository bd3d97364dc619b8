// One item of a text whose items are divided by a separator.
#pragma once

#include "platform/base/types.h"

// Copies into `item` (`size` bytes with the NUL, a double-byte character never cut) the text
// after the n-th separator up to the next one or the end; empty when the n-th separator ends
// the text. 0, with `item` empty, when the text holds fewer than n separators or n < 1. Each
// search for the next separator starts one character after the last one found.
VRN_API int U_GetItemSeparator(const char* separator, const char* text, char* item, int size, int n);

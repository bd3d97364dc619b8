// Date codes in a text expanded in place: a part of a line between single quotes becomes the
// current date in that pattern, a part between double quotes the date some days later. The
// pattern codes are yyyy, yy, mm, m, dd, d, hh, h, nn, n, ss and s (m and mm after an hour code
// are minutes); other characters of a pattern stay as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/types.h"

// The most bytes FormatString reads from the buffer and writes back into it, its terminating
// NUL included: the buffer it is given has room for this many.
inline constexpr size_t kFormatStringBytes = 1024;

// The text with its date codes expanded for `now` and `now` plus `days` days.
std::string ExpandDateCodes(const std::string& text, int32_t days, const SYSTEMTIME& now);
// Expands the NUL-terminated text in `buffer` (read up to `capacity` bytes) for the layer's
// clock and writes the result back, cut at a character boundary to `capacity` bytes with its
// NUL.
void FormatStringIn(char* buffer, size_t capacity, int32_t days);

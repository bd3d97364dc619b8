// wsprintfA: the Windows formatting subset, for the system's code page 932 texts.
// Conversions: %d %i %u %x %X %c %s %%, with the size prefixes l (a LONG or DWORD: 32 bits, as a
// Windows long, never a 64-bit long) and h (16 bits); flags - (left-align), 0 (pad with zeros),
// # (0x or 0X before hex); a width; a precision (for %s the most bytes printed, for integers the
// fewest digits). No floating point and no *: an unknown conversion prints its letter. Each conversion reads exactly one argument of
// the type it names (int for %d %i %c and the h forms, unsigned int for %u %x %X, const char*
// for %s), so the format must match the arguments; a %s with NULL prints "(null)".
#pragma once

#include <cstdarg>

#include "platform/base/types.h"

// The most bytes a formatted text holds, NUL included, as on Win32.
inline constexpr int kWsprintfLimit = 1024;

// Formats into `out`, which must hold kWsprintfLimit bytes or the whole result; the output is cut
// at kWsprintfLimit - 1 bytes (never inside a double-byte character) and NUL-terminated. Returns
// the number of bytes stored, without the NUL.
VRN_API int wvsprintfA(LPSTR out, LPCSTR format, va_list arguments);
VRN_API int wsprintfA(LPSTR out, LPCSTR format, ...);

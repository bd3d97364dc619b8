// The code page 932 character set against Unicode, as Windows maps it (0x5C is the backslash,
// 0x8160 is U+FF5E), built once from the C library's CP932 converter.
#pragma once

#include <cstdint>

// No Unicode value for a code.
inline constexpr char16_t kNoUnicode = 0xFFFF;
// No code page 932 code for a Unicode value.
inline constexpr uint16_t kNoCp932 = 0;

// The Unicode value of a code page 932 code (a single byte, or lead byte * 256 + trail byte);
// kNoUnicode when the code is not a character. Code 0 is U+0000.
char16_t Cp932ToUnicode(uint16_t code);
// The code page 932 code of a Unicode value of the basic plane, preferring JIS X 0208, then the
// NEC row 13, then the IBM extensions, as Windows does; kNoCp932 when there is none (and for
// U+0000, which is code 0).
uint16_t UnicodeToCp932(char16_t unicode);

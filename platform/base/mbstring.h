// The C run time's multibyte string routines in code page 932. Texts are NUL-terminated
// unsigned bytes; a character code is a single byte or lead byte * 256 + trail byte. A lead byte
// and the byte after it are one character unless that byte is the NUL, so no routine steps over
// the end of a text. The tests answer -1 for true and 0 for false, as the run time does.
// NULL texts give 0 or NULL instead of failing.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// Whether a byte is a lead byte, or a byte in the range of trail bytes.
VRN_API int _ismbblead(unsigned int c);
VRN_API int _ismbbtrail(unsigned int c);
// Whether `current` is a lead byte, or the trail byte of a double-byte character, in the text
// that starts at `string` (characters are counted from `string`). A position past the end of
// the text is neither.
VRN_API int _ismbslead(const unsigned char* string, const unsigned char* current);
VRN_API int _ismbstrail(const unsigned char* string, const unsigned char* current);
// Bytes of the character at `c`: 2 for a lead byte followed by a byte other than NUL, else 1.
VRN_API size_t _mbclen(const unsigned char* c);
// The character after the one at `current`; the terminating NUL stays put.
VRN_API unsigned char* _mbsinc(const unsigned char* current);
// The character before `current` in the text starting at `start`; NULL when `current` is at or
// before `start`.
VRN_API unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current);
// The code of the character at `s` (0 at the end).
VRN_API unsigned int _mbsnextc(const unsigned char* s);
// Number of characters of a text.
VRN_API size_t _mbslen(const unsigned char* s);
// The first (last) character of `s` whose code is `c`; NULL when there is none. A code of 0
// finds the terminating NUL. A trail byte is never taken for a single-byte character.
VRN_API unsigned char* _mbschr(const unsigned char* s, unsigned int c);
VRN_API unsigned char* _mbsrchr(const unsigned char* s, unsigned int c);
// The first place where `sub` occurs in `s`, starting on a character boundary only; `s` for an
// empty `sub`; NULL when it does not occur.
VRN_API unsigned char* _mbsstr(const unsigned char* s, const unsigned char* sub);
// Copies up to `count` characters; when the source is shorter, the rest of the `count`
// characters is filled with NUL bytes (one byte each), and when it is longer no NUL is added.
// A lead byte that ends the source is not copied. Returns `destination`.
VRN_API unsigned char* _mbsncpy(unsigned char* destination, const unsigned char* source,
                                size_t count);
// Copies up to `count` bytes, filling the rest with NUL bytes when the source is shorter; a
// double-byte character that does not fit whole, and a lead byte that ends the source, are
// written as NUL instead. Returns `destination`.
VRN_API unsigned char* _mbsnbcpy(unsigned char* destination, const unsigned char* source,
                                 size_t count);
// Compare by character codes (text_compare.h): negative, 0 or positive. The i forms compare
// ASCII letters as lower case; the nb forms look at no more than `count` bytes.
VRN_API int _mbscmp(const unsigned char* a, const unsigned char* b);
VRN_API int _mbsicmp(const unsigned char* a, const unsigned char* b);
VRN_API int _mbsnbcmp(const unsigned char* a, const unsigned char* b, size_t count);
VRN_API int _mbsnbicmp(const unsigned char* a, const unsigned char* b, size_t count);
// Upper- or lower-case the ASCII letters of a text in place, as CharUpperA; return the text.
VRN_API unsigned char* _mbsupr(unsigned char* s);
VRN_API unsigned char* _mbslwr(unsigned char* s);

// The one order in which the system compares texts: character by character, a character being
// its code in code page 932 (a single byte, or lead byte * 256 + trail byte), so every
// single-byte character (ASCII, then half-width katakana) sorts before every double-byte one.
// lstrcmpA, lstrcmpiA, _mbscmp, _mbsicmp and their length-limited forms all use it.
#pragma once

#include <cstddef>

// How two texts compare: negative, 0 or positive. Stops at the first NUL or after `maxBytes`
// bytes; a double-byte character that starts inside the limit is compared whole. With
// `ignoreCase` ASCII letters compare as their lower-case forms (so "_" sorts after letters);
// bytes of double-byte characters are never folded. A lead byte that ends a text is a character
// of its own.
int CompareCp932Text(const char* a, const char* b, size_t maxBytes, bool ignoreCase);

// Conversion between the system's code page 932 text and UTF-8, used only at the edges:
// file names on disk, the window layer, the terminal.
#pragma once

#include <string>
#include <string_view>

// Code page 932 to UTF-8. A byte sequence that is not valid code page 932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// Code page 932 to UTF-16, as Cp932ToUtf8 reads it (for Qt's strings without a detour through
// UTF-8).
std::u16string Cp932ToUtf16(std::string_view cp932);
// UTF-8 to code page 932. A character code page 932 cannot hold becomes "?"; invalid UTF-8
// sequences likewise.
std::string Utf8ToCp932(std::string_view utf8);

// Whether `utf8` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
// With `cutEndAllowed` a sequence that the end cuts short still counts as well-formed, for a
// text read in pieces.
bool IsWellFormedUtf8(std::string_view utf8, bool cutEndAllowed = false);
// UTF-8 to code page 932 as Windows maps it (UnicodeToCp932), counting in `lacking` the
// characters that code page 932 cannot hold and the malformed sequences: each becomes one "?".
// U+0000 is dropped.
std::string Utf8ToCp932Counting(std::string_view utf8, size_t* lacking);

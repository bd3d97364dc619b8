// A binary-to-text transfer encoding: every 3 bytes become 4 printable characters of a 64-letter
// alphabet (digits, letters and two punctuation marks), on memory and on files.
#pragma once

#include "platform/ui/ui_types.h"

// Result codes of the file forms.
inline constexpr int kConvertDone = 0;
inline constexpr int kConvertTargetNotCreated = 10;
inline constexpr int kConvertSourceNotOpened = 11;
inline constexpr int kConvertReadError = 20;  // also a source that is no text of the alphabet
inline constexpr int kConvertNoMemory = 30;
inline constexpr int kConvertWriteError = 40;

// Encodes `sourceLength` bytes into `target`, which holds at least 4 * length / 3 + 2 chars
// (no terminating NUL is written). `progress` (a progress bar or 0) runs from `from` to `to`.
// Returns the number of characters written.
VRN_API int U_Convert3TO4_m(const BYTE* source, char* target, int sourceLength, HWND progress, int from,
                            int to);
// Decodes `sourceLength` characters into `target`, which holds at least 3 * length / 4 + 1
// bytes. Returns the number of bytes written, or -1 when the text is not the encoding's: a
// character outside the alphabet, or a last group of a single character.
VRN_API int U_Convert4TO3_m(const char* source, BYTE* target, int sourceLength, HWND progress, int from,
                            int to);
// The same from file to file; the target is replaced. Returns one of the codes above; a target
// whose writing failed is removed, and nothing stays open.
VRN_API int U_Convert3TO4(const char* sourcePath, const char* targetPath, HWND progress, int from, int to);
VRN_API int U_Convert4TO3(const char* sourcePath, const char* targetPath, HWND progress, int from, int to);

// Byte-level facts of Shift-JIS (code page 932) text: where characters begin and end, so that no
// search matches on a trail byte and no cut leaves a lone lead byte.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/types.h"

// Whether a byte starts a double-byte character.
bool IsLeadByte(unsigned char byte);
// The length of the character at `text` (1 or 2); 1 for a lead byte before the NUL.
VRN_API size_t CharLengthAt(const char* text);
// The double-byte code of the character at `text`, or its single byte.
VRN_API UINT CharCodeAt(const char* text);
// Writes a character code (one byte below 0x100, else two) and returns the bytes written.
size_t PutCharCode(char* out, UINT code);
// The length of the longest start of `text` no longer than `limit` bytes that ends at a
// character boundary (never splits a double-byte character).
VRN_API size_t CharBoundaryWithin(const char* text, size_t limit);
// Copies at most size - 1 bytes of `source` to `dest`, cut at a character boundary, and
// NUL-terminates it (nothing for a size of 0). Returns dest.
VRN_API char* CopyTextCut(char* dest, const char* source, size_t size);
// The position of the first whole character sequence `needle` in `text` at or after `from`,
// matching only at character boundaries; -1 when there is none.
VRN_API ptrdiff_t FindText(const char* text, const char* needle, size_t from = 0);

// The kind of the byte at `position` of `text`: 1 lead byte, 2 trail byte, 0 single byte.
int GetByteKind(const char* text, int position);
// 1 when `text` is not empty, `position` lies inside it, and the byte there is a single-byte
// character equal to `character`; 0 otherwise (also for no text or a negative position).
int IsSbcsCharAt(const char* text, char character, int position);

// The number of double-byte characters of a text; a lead byte at its very end is a single byte.
int CountDBCSChars(std::string_view text);
// Whether the two bytes at `p` form a legal double-byte character.
bool IsDBCSPair(const char* p);
// The width of a text in half-width cells: its byte count, a double-byte character two.
inline int CellWidth(std::string_view text) { return int(text.size()); }

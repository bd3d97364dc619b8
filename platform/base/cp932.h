// The structure of code page 932 (Shift-JIS), the system's only code page: which bytes lead a
// double-byte character, which may follow one, and how to step through a text.
// A double-byte character is a lead byte (0x81-0x9F, 0xE0-0xFC) and the byte after it; the bytes
// 0xA1-0xDF are single-byte half-width katakana and kana punctuation.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_SHIFT_JIS = 932;
inline constexpr UINT CP_UTF8 = 65001;

// Whether a byte leads a double-byte character.
constexpr bool IsCp932LeadByte(BYTE b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// Whether a byte is in the range a second byte may take.
constexpr bool IsCp932TrailByte(BYTE b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
// Whether a byte is a half-width katakana or kana punctuation character (0xA1-0xDF).
constexpr bool IsHalfWidthKana(BYTE b) { return b >= 0xA1 && b <= 0xDF; }

// Length in bytes of the character at `p`: 2 for a lead byte followed by a byte other than NUL,
// else 1 (0 at the terminating NUL). A lead byte at the very end of a text is one byte.
inline int Cp932CharLength(const char* p) {
  if (*p == '\0') return 0;
  return IsCp932LeadByte(static_cast<BYTE>(*p)) && p[1] != '\0' ? 2 : 1;
}

// The code page of the system's text: 932.
VRN_API UINT GetACP();
VRN_API UINT GetOEMCP();
// Whether `b` is a lead byte of code page 932.
VRN_API BOOL IsDBCSLeadByte(BYTE b);
// As IsDBCSLeadByte for code page 932 or one of its aliases (CP_ACP, CP_OEMCP, CP_THREAD_ACP);
// any other code page gives FALSE with ERROR_INVALID_PARAMETER.
VRN_API BOOL IsDBCSLeadByteEx(UINT codePage, BYTE b);

// The character after the one at `current`; at the terminating NUL, `current` itself. Never steps
// over the NUL, also after a lead byte that ends the text. NULL gives NULL.
VRN_API LPSTR CharNextA(LPCSTR current);
// The start of the character before `current` within the text beginning at `start`; `start` when
// `current` is at or before it. Counts characters from `start`, so a trail byte that looks like a
// lead byte is never taken for one. NULL gives NULL.
VRN_API LPSTR CharPrevA(LPCSTR start, LPCSTR current);

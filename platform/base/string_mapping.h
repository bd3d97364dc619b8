// LCMapStringA: case, kana and width mapping of the system's code page 932 text, as the
// Japanese locale of Windows maps it through Unicode:
// - LCMAP_FULLWIDTH: ASCII to the full-width forms (space to "　", "\" to "＼", "~" to "～"),
//   half-width katakana to full-width, a following ﾞ or ﾟ joined with it (ｶﾞ to ガ, ﾊﾟ to パ,
//   ｳﾞ to ヴ; a mark that joins nothing becomes ゛ or ゜);
// - LCMAP_HALFWIDTH: the reverse (ガ to ｶﾞ); characters without a half-width form stay;
// - LCMAP_HIRAGANA, LCMAP_KATAKANA: full-width katakana to hiragana and back (with ヽヾ/ゝゞ);
// - LCMAP_UPPERCASE, LCMAP_LOWERCASE: Latin, full-width Latin, Greek, Cyrillic letters and the
//   Roman numerals.
// Kana mapping comes before width mapping, so LCMAP_HALFWIDTH | LCMAP_KATAKANA turns が into ｶﾞ.
// A mapping whose result is not in code page 932 is not made (ヴ stays ヴ with LCMAP_HIRAGANA).
// A character the mapping leaves as it is keeps its bytes (also 0xED40-0xEEFC, which Windows
// would rewrite to the IBM codes of the same characters); bytes that are not a character are
// copied unchanged.
#pragma once

#include "platform/base/types.h"

using LCID = DWORD;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr DWORD LCMAP_LOWERCASE = 0x00000100;
inline constexpr DWORD LCMAP_UPPERCASE = 0x00000200;
inline constexpr DWORD LCMAP_HIRAGANA = 0x00100000;
inline constexpr DWORD LCMAP_KATAKANA = 0x00200000;
inline constexpr DWORD LCMAP_HALFWIDTH = 0x00400000;
inline constexpr DWORD LCMAP_FULLWIDTH = 0x00800000;

// Maps `sourceLength` bytes of `source` (-1: a NUL-terminated text, its NUL mapped and counted
// too) into `out`; returns the bytes written, or with `outSize` 0 the bytes needed. Fails with 0
// and ERROR_INSUFFICIENT_BUFFER when `out` is too small, ERROR_INVALID_FLAGS for no flag, an
// unknown flag or two opposite flags, ERROR_INVALID_PARAMETER for a bad length or pointer. Every
// locale maps as the Japanese one. `source` and `out` may be the same buffer.
VRN_API int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceLength, LPSTR out,
                         int outSize);

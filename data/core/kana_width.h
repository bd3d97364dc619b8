// Width and kana conversions of Shift-JIS text: half-width katakana with their voiced and
// semi-voiced marks, full-width kana, hiragana and katakana.
// The string converters take (source, most source bytes, destination, destination size) and
// return the destination: they stop at the source's NUL, at the source limit or when the
// destination is full, never split a double-byte character, and NUL-terminate the destination.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// A full-width lower-case letter ａ to ｚ becomes upper case; other codes are unchanged.
UINT ToUpperFullWidth(UINT code);
// The half-width byte of a double-byte character (voiced and semi-voiced kana give their
// unvoiced base); a character without a half-width form is returned unchanged.
VRN_API UINT ToHalfWidthChar(UINT code);
// Whether a code is one of the voiced kana (が ... ボ, ヴ).
VRN_API bool IsVoicedKana(UINT code);
// Whether a code is one of the semi-voiced kana (ぱ ... ポ).
VRN_API bool IsSemiVoicedKana(UINT code);
// The hiragana of a half-width katakana byte; other values unchanged.
UINT HalfKanaCharToHiragana(UINT code);

// Every single byte with a full-width form becomes it; a voicing mark after a kana that takes it
// is merged into the kana (ｶﾞ gives ガ, ｳﾞ gives ヴ); double-byte characters are copied.
VRN_API char* ToFullWidthKana(const char* source, size_t limit, char* dest, size_t destSize);
// Every double-byte character with a half-width form becomes it, voiced and semi-voiced kana
// followed by ﾞ or ﾟ; everything else is copied.
VRN_API char* ToHalfWidthString(const char* source, size_t limit, char* dest, size_t destSize);
// Full-width katakana to hiragana; everything else copied.
char* ToHiragana(const char* source, size_t limit, char* dest, size_t destSize);
// Full-width hiragana to katakana; everything else copied.
VRN_API char* ToKatakana(const char* source, size_t limit, char* dest, size_t destSize);
// Like ToFullWidthKana for the half-width katakana bytes only; ASCII is copied.
char* HalfKanaToKatakana(const char* source, size_t limit, char* dest, size_t destSize);
// Like ToHalfWidthString for full-width katakana only.
char* KatakanaToHalfKana(const char* source, size_t limit, char* dest, size_t destSize);
// Half-width katakana bytes become full-width hiragana, with their voicing marks merged where
// the hiragana takes them.
char* HalfKanaToHiraganaString(const char* source, size_t limit, char* dest, size_t destSize);
// Like ToHalfWidthString for full-width hiragana only.
char* HiraganaToHalfKana(const char* source, size_t limit, char* dest, size_t destSize);

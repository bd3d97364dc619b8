// Width and kana conversions of Shift-JIS text: half-width katakana with their voiced and
// semi-voiced marks, full-width kana, hiragana and katakana.
// The string converters take (source, most source bytes, destination, destination size) and
// return the destination: they stop at the source's NUL, at the source limit or when the
// destination is full, never split a double-byte character, and NUL-terminate the destination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// 1 when every byte of the text is one of "0123456789" (an empty text too), else 0: full-width
// digits are no digits here.
int32_t IsAllDigits(const char* text);

// The string converters below read at most `limit` bytes and stop at a NUL.
// The form in which readings are compared and index headings built: half-width kana are first
// joined with their marks, then every character with a single-byte form is narrowed to that
// byte without any mark (ガ, ｶﾞ and カ all give ｶ).
std::string NormalizeToHalfWidth(std::string_view text, size_t limit = std::string_view::npos);
// Full-width letters, digits and kana to half width (voiced kana followed by their mark);
// punctuation, symbols, blanks, kanji and the kana without a half-width letter of their own
// (ヶ, ヵ, ヰ) stay as they are.
std::string NarrowAlphanumerics(std::string_view text, size_t limit = std::string_view::npos);
// ASCII letters and digits to full width; everything else stays.
std::string WidenAlphanumerics(std::string_view text, size_t limit = std::string_view::npos);

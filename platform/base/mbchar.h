// The C run time's multibyte character routines in code page 932: kana and width conversion of
// one character, character classes, and JIS X 0208 codes. A character is given as its code (a
// single byte, or lead byte * 256 + trail byte); a code a routine does not convert is returned
// unchanged. The class tests answer nonzero for true.
#pragma once

#include "platform/base/types.h"

// Full-width katakana ァ to ン to the hiragana ぁ to ん.
VRN_API unsigned int _mbctohira(unsigned int c);
// Hiragana ぁ to ん to the full-width katakana ァ to ン.
VRN_API unsigned int _mbctokata(unsigned int c);
// A single byte to its full-width form: ASCII 0x20-0x7E by the JIS X 0201 to JIS X 0208
// correspondence (so 0x5C gives ￥ and 0x7E gives ￣) and the half-width kana 0xA1-0xDF to the
// full-width katakana and punctuation (ﾞ and ﾟ to ゛ and ゜).
VRN_API unsigned int _mbbtombc(unsigned int c);
// A full-width character to its single byte, the reverse of _mbbtombc; hiragana give the
// half-width katakana, and voiced and semi-voiced kana (ガ, ぱ, ヴ) give their unvoiced base (ｶ, ﾊ,
// ｳ) without the mark. A character without a single-byte form (kanji, ヵ) is returned unchanged.
VRN_API unsigned int _mbctombb(unsigned int c);
// Hiragana ぁ to ん.
VRN_API int _ismbchira(unsigned int c);
// Full-width katakana ァ to ヶ.
VRN_API int _ismbckata(unsigned int c);
// ASCII digits and the full-width digits ０ to ９.
VRN_API int _ismbcdigit(unsigned int c);
// ASCII letters and the full-width letters Ａ to Ｚ and ａ to ｚ.
VRN_API int _ismbcalpha(unsigned int c);
// ASCII white space (tab, line feed, vertical tab, form feed, carriage return, space) and the
// full-width space.
VRN_API int _ismbcspace(unsigned int c);
// The JIS X 0208 code of a double-byte character (0x2121-0x7E7E); 0 for a code that is not one.
VRN_API unsigned int _mbcjmstojis(unsigned int c);
// The code page 932 code of a JIS X 0208 code; 0 for a code outside 0x2121-0x7E7E.
VRN_API unsigned int _mbcjistojms(unsigned int c);

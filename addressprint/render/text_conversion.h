// The conversions every renderer applies to Shift-JIS texts before measuring them: widths of
// letters, digits, kana and blanks, arabic digits to kanji numerals and the dash of a house
// number to "の". Widths are counted in half-width cells, a double-byte character two.
#pragma once

#include <string>
#include <string_view>

// Number of double-byte characters; a lead byte at the very end counts as a single byte.
int CountDBCSChars(std::string_view text);
// Whether the two bytes at `p` form a legal double-byte character of code page 932.
bool IsDBCSPair(const char* p);
// Width in half-width cells: the byte count.
inline int CellWidth(std::string_view text) { return int(text.size()); }

// The form in which readings are compared and index headings built: half-width kana are first
// joined with their marks, then every character with a single-byte form is narrowed to that
// byte without any mark (ガ, ｶﾞ and カ all give ｶ). Reads at most `limit` bytes.
std::string NormalizeToHalfWidth(std::string_view text, size_t limit = std::string_view::npos);
// Full-width letters, digits and kana to half width (voiced kana followed by their mark);
// punctuation, symbols, blanks and kanji stay as they are.
std::string NarrowAlphanumerics(std::string_view text, size_t limit = std::string_view::npos);
// ASCII letters and digits to full width; everything else stays.
std::string WidenAlphanumerics(std::string_view text, size_t limit = std::string_view::npos);

// In place: every "　" becomes one blank.
void FullWidthSpaceToHalf(std::string& text);
// In place: every "－" becomes "-".
void FullWidthMinusToHyphen(std::string& text);
// In place: every "－" and every "-" becomes "の".
void DashToNo(std::string& text);
// In place: every full-width and half-width digit becomes its kanji numeral (2-10: 二-一〇).
void DigitsToKanji(std::string& text);

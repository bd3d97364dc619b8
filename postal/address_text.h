// Matching an address text against the dictionary's strings, as the address search and the
// address splitting do. Texts are code page 932; every match starts on a character boundary.
#pragma once

#include <cstdint>
#include <string>

// The longest address text the searches take, in bytes; its digits may lengthen it to twice
// that when they become kanji numerals.
inline constexpr size_t kLongestAddressText = 255;

// Turns every ASCII and full-width digit into its kanji numeral (〇一二三四五六七八九).
void DigitsToKanjiNumerals(std::string* text);
// Whether the text begins with a non-empty string of per-prefecture table `prefecture`.
bool BeginsWithPrefectureString(const std::string& text, int prefecture);
// The string of table `table` among indexes first to end - 1 that occurs earliest in the text
// (the longer of two at the same place, then the lower index), as its index + 1; 0 when none
// occurs or the text is empty.
uint32_t FindEarliestTableString(const std::string& text, int table, uint32_t first, uint32_t end);
// Removes the first occurrence of string index - 1 of the table from the text.
void RemoveTableString(std::string* text, int table, uint32_t index);
// Whether the last character of a text is `character` (one double-byte character).
bool EndsWithCharacter(const std::string& text, const char* character);

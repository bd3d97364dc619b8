// Matching an address text against the dictionary's strings, as the address search and the
// address splitting do. Texts are code page 932; every match starts on a character boundary.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The longest address text the searches take, in bytes; its digits may lengthen it to twice
// that when they become kanji numerals.
inline constexpr size_t kLongestAddressText = 255;

// Whether a text may hold a digit: an ASCII digit, or the second byte of "０" to "９" after
// 0x82. A trail byte 0x82 before 'O' to 'X' passes too; its numeral form then equals the text.
bool MayHoldDigit(const char* text);
// Turns every ASCII and full-width digit into its kanji numeral (〇一二三四五六七八九).
void DigitsToKanjiNumerals(std::string* text);
// Whether the text begins with a non-empty string of per-prefecture table `prefecture`.
bool BeginsWithPrefectureString(const std::string& text, int prefecture);
// Which strings (0-based index) of a table a search may take.
using TableStringFilter = std::function<bool(uint32_t index)>;

// The string of table `table` that the filter takes and that occurs earliest in the text (the
// longer of two at the same place, then the lower index), as its index + 1; 0 when none occurs
// or the text is empty. Strings are matched in their search forms.
uint32_t FindEarliestTableString(const std::string& text, int table, const TableStringFilter& takes);
// The longest string of table `table` that the filter takes and whose search form stands in the
// text at byte `at`, as its index + 1 with its length in `length`; 0 when none does.
// `only`, when given, lists the strings to try as the table's index by head would (head, then
// 0-based index): those of one block, say, when the filter takes no other.
uint32_t LongestTableStringAt(const std::string& text, size_t at, int table, const TableStringFilter& takes,
                              size_t* length, const std::vector<std::pair<uint16_t, uint32_t>>* only = nullptr);
// Removes the first occurrence of string index - 1 of the table (its search form) from the
// text.
void RemoveTableString(std::string* text, int table, uint32_t index);
// Whether the last character of a text is `character` (one double-byte character).
bool EndsWithCharacter(std::string_view text, const char* character);

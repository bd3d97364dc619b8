// In-place edits of Shift-JIS text. Searches match whole characters only, never a trail byte.
// Edits that can make the text longer take the size of its buffer: when the result would not
// fit they leave the text unchanged and return false.
#pragma once

#include <cstddef>
#include <string>

// Digits and hyphens, full width and half width, become kanji numerals and the long-vowel mark
// ("1-2" gives "一ー二"), as vertical addresses write them.
bool ToKanjiNumerals(char* text, size_t size);
// "－" and "-" become "の".
bool HyphenToNo(char* text, size_t size);
// "－" and "-" become the long-vowel mark "ー".
bool HyphenToLongVowel(char* text, size_t size);
// Deletes every full-width and half-width space.
void RemoveSpaces(char* text);
// Every full-width space becomes one half-width space.
void ToHalfWidthSpaces(char* text);
// Cuts a CR LF that ends the text.
void CutLastNewline(char* text);
// Every CR LF becomes a full-width space (same length).
void NewlinesToSpaces(char* text);

// Edits of a string, which grows as they need.
// Every full-width and half-width digit becomes its kanji numeral ("2-10" gives "二-一〇");
// hyphens stay.
void DigitsToKanji(std::string& text);
// As the edits of the same name above.
void HyphenToNo(std::string& text);
void ToHalfWidthSpaces(std::string& text);
// Every "－" becomes "-".
void FullWidthMinusToHyphen(std::string& text);

// Lines of the texts the renderers print: counting, picking and joining CR LF lines, the
// two-line and wrapped forms of a text for a field, and the small formatting helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 0 for an empty text, else 1 plus the CR LF pairs that have at least one more byte after them.
int CountLines(std::string_view text);
// Line n (0-based) without its line end; empty when there is no such line.
std::string GetLine(std::string_view text, int n);
// In place: the lines joined with one blank between them.
void JoinLines(std::string& text);
// The two-line form of a text for a field `width / charWidth` cells wide: both outputs empty
// when the text fits on one line (it may have been joined into one line in place); else the
// first line (with a blank after it, or the text's own first line) and the rest. A double-byte
// character is never split.
void SplitTextInTwo(int charWidth, int width, std::string& text, std::string& first, std::string& second);
// In place: every line wrapped to at most `width / charWidth` cells with CR LF, never leaving a
// lead byte at a line end.
void SplitTextToLines(int charWidth, int width, std::string& text);
// A name field of a 16-byte family part and a 16-byte given part: the given part and a blank
// when it is not empty, then the family part.
std::string JoinNameParts(const char (&name)[32]);
// The order of up to `count` (at most 5) 64-byte history records by their 16-bit value at byte
// 26, largest first; ranks without a value above 0 get -1.
void RankHistoryEntries(const unsigned char* entries, int count, int order[5]);
// The last digits of a number as the list renderers number their pages.
unsigned LastDigits(unsigned n);
// "%04d.%02d.%02d", or an empty text when a part is 0.
std::string FormatDate(const uint16_t date[3]);

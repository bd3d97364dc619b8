// Multi-line texts (lines end with CR LF) and comma-separated fields of one line.
#pragma once

#include <cstddef>

// Number of lines: 0 for an empty text, else 1 plus the CR LF not at the very end.
int CountLines(const char* text);
// Copies line `n` (from 0) into `dest` of `size` bytes, cut at a character boundary; an empty
// string for a line number at or beyond CountLines.
char* GetLine(const char* text, int n, char* dest, size_t size);
// The most characters of one line (a double-byte character counts one); 0 for an empty text.
int GetMaxLineLength(const char* text);
// Number of commas plus 1.
int CountCommaFields(const char* text);
// Copies field `n` (from 0) of a comma-separated line into `dest` of `size` bytes, cut at a
// character boundary; an empty string when the line has fewer fields.
char* GetCommaField(const char* text, int n, char* dest, size_t size);

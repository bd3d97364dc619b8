/*
 * Splits Shift-JIS text at CR LF or commas and copies or measures the pieces. FindText supplies
 * the byte offset of each separator, negative when none is left. GetLine and GetCommaField work
 * out where a piece starts and how long it is, then leave cutting and termination to CopyPiece.
 */
#include "data/core/text_lines.h"

#include <cstring>

#include "data/core/sjis_bytes.h"

namespace {

// Copies `length` bytes of `start` as a NUL-terminated string, cut to fit.
char* CopyPiece(const char* start, size_t length, char* dest, size_t size) {
  if (size == 0) return dest;
  size_t fit = length < size - 1 ? length : size - 1;
  // Cut at a character boundary of the piece.
  size_t at = 0;
  while (at < fit) {
    size_t charLength = CharLengthAt(start + at);
    // A double-byte character that would straddle the limit is dropped whole: "東京" into 4 bytes
    // gives "東".
    if (at + charLength > fit) break;
    at += charLength;
  }
  std::memmove(dest, start, at);
  dest[at] = '\0';
  return dest;
}

}  // namespace

int CountLines(const char* text) {
  if (*text == '\0') return 0;
  int lines = 1;
  size_t length = std::strlen(text);
  for (ptrdiff_t at = FindText(text, "\r\n"); at >= 0; at = FindText(text, "\r\n", at + 2)) {
    // "A\r\nB\r\n" has 2 lines: its second CR LF, at 4, reaches the length 6.
    if (static_cast<size_t>(at) + 2 < length) ++lines;
  }
  return lines;
}

char* GetLine(const char* text, int n, char* dest, size_t size) {
  if (size > 0) *dest = '\0';
  if (n < 0 || n >= CountLines(text)) return dest;
  size_t start = 0;
  // The CountLines check ensures `n` separators exist, so no negative result gets the 2 added.
  for (int line = 0; line < n; ++line) start = FindText(text, "\r\n", start) + 2;
  ptrdiff_t end = FindText(text, "\r\n", start);
  size_t length = end >= 0 ? end - start : std::strlen(text + start);
  return CopyPiece(text + start, length, dest, size);
}

int GetMaxLineLength(const char* text) {
  int longest = 0;
  int current = 0;
  for (size_t at = 0; text[at] != '\0';) {
    // A lone CR or LF counts as a character.
    if (text[at] == '\r' && text[at + 1] == '\n') {
      current = 0;
      at += 2;
      continue;
    }
    at += CharLengthAt(text + at);
    if (++current > longest) longest = current;
  }
  return longest;
}

int CountCommaFields(const char* text) {
  int fields = 1;
  for (ptrdiff_t at = FindText(text, ","); at >= 0; at = FindText(text, ",", at + 1)) ++fields;
  return fields;
}

char* GetCommaField(const char* text, int n, char* dest, size_t size) {
  if (size > 0) *dest = '\0';
  if (n < 0) return dest;
  size_t start = 0;
  for (int field = 0; field < n; ++field) {
    ptrdiff_t comma = FindText(text, ",", start);
    if (comma < 0) return dest;
    start = comma + 1;
  }
  ptrdiff_t end = FindText(text, ",", start);
  size_t length = end >= 0 ? end - start : std::strlen(text + start);
  return CopyPiece(text + start, length, dest, size);
}

// Fixed-width text fields of records that come from a file or another program: every text
// must end within its field before it is used.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// FieldText, the reading of a field, is the data library's own.
#include "data/core/fixed_field_text.h"
#include "platform/base/types.h"

// Ends the text of a field of `width` bytes within it: a text without a terminator is cut at
// the last character boundary before the field's last byte. Bytes after the terminator stay.
VRN_SHARED void TerminateField(char* field, size_t width);

template <size_t N>
void TerminateField(char (&field)[N]) {
  TerminateField(field, N);
}

// Copies the text of a field of `width` bytes (up to its terminator or its end) into `out` of
// `size` bytes, cut at a character boundary.
VRN_SHARED void CopyField(char* out, size_t size, const char* field, size_t width);

template <size_t N>
void CopyField(char* out, size_t size, const char (&field)[N]) {
  CopyField(out, size, field, N);
}

// The text without its trailing blanks.
inline std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The longest start of a text that is at most `bytes` bytes and ends at a character boundary.
VRN_SHARED std::string CutAtCharacter(const std::string& text, size_t bytes);

// Writes a text into a field of N bytes, zero-filled and cut at a character boundary.
template <size_t N>
void StoreField(char (&field)[N], const std::string& text) {
  const std::string cut = CutAtCharacter(text, N - 1);
  std::memset(field, 0, N);
  std::memcpy(field, cut.data(), cut.size());
}

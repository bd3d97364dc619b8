// Fixed text fields of the preferences records, read and written within their size.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

// The text of a field up to its NUL or its end.
template <size_t N>
std::string FixedText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Writes the text cut to the field's size with its NUL, zero-filling the rest.
template <size_t N>
void PutFixedText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

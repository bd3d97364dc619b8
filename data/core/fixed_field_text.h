// The text of a fixed-width field of a record, which need not end with a NUL: the one reading
// of such a field for the data library and everything above it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The text of a field of N bytes, up to its terminator or its end.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

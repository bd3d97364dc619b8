#include "util/records/field_text.h"

#include <cstring>

#include "platform/base/cp932.h"

namespace {

// The longest start of the `length` bytes at `text` that is at most `limit` bytes and ends at
// a character boundary; a double-byte character that does not fit whole is left out. Looks at
// no byte beyond `length`.
size_t BoundaryWithin(const char* text, size_t length, size_t limit) {
  size_t end = length < limit ? length : limit;
  size_t at = 0;
  while (at < end) {
    size_t character = IsCp932LeadByte(static_cast<BYTE>(text[at])) ? 2 : 1;
    if (at + character > end) break;
    at += character;
  }
  return at;
}

}  // namespace

void TerminateField(char* field, size_t width) {
  if (width == 0 || std::memchr(field, '\0', width) != nullptr) return;
  field[BoundaryWithin(field, width, width - 1)] = '\0';
}

void CopyField(char* out, size_t size, const char* field, size_t width) {
  if (size == 0) return;
  size_t kept = BoundaryWithin(field, strnlen(field, width), size - 1);
  std::memmove(out, field, kept);
  out[kept] = '\0';
}

std::string CutAtCharacter(const std::string& text, size_t bytes) {
  return text.substr(0, BoundaryWithin(text.data(), text.size(), bytes));
}

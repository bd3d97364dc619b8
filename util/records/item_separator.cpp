#include "util/records/item_separator.h"

#include <cstring>

#include "platform/base/cp932.h"
#include "platform/base/mbstring.h"

namespace {

const char* Find(const char* text, const char* separator) {
  return reinterpret_cast<const char*>(
      _mbsstr(reinterpret_cast<const unsigned char*>(text), reinterpret_cast<const unsigned char*>(separator)));
}

}  // namespace

VRN_API int U_GetItemSeparator(const char* separator, const char* text, char* item, int size, int n) {
  if (size > 0) *item = '\0';
  if (n < 1 || *separator == '\0') return 0;
  const char* hit = text;
  for (int i = 0; i < n; ++i) {
    hit = Find(i == 0 ? text : hit + Cp932CharLength(hit), separator);
    if (hit == nullptr) return 0;
  }
  const char* start = hit + std::strlen(separator);
  if (*start == '\0' || size <= 0) return 1;
  const char* end = Find(start, separator);
  size_t length = end != nullptr ? static_cast<size_t>(end - start) : std::strlen(start);
  size_t copied = 0;
  while (copied < length) {
    size_t next = copied + static_cast<size_t>(Cp932CharLength(start + copied));
    if (next > length || next > static_cast<size_t>(size - 1)) break;
    copied = next;
  }
  std::memcpy(item, start, copied);
  item[copied] = '\0';
  return 1;
}

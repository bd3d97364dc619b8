#include "postal/zip_entry_format.h"

#include <charconv>

#include "postal/zip_dictionary.h"

namespace {

// The value's decimal digits, with zeros before them up to `digits` characters.
void AppendZeroPadded(std::string* out, uint32_t value, size_t digits) {
  char buffer[16];
  size_t length = size_t(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
  if (length < digits) out->append(digits - length, '0');
  out->append(buffer, length);
}

}  // namespace

bool FormatZipEntry(uint32_t i, std::string* item) {
  const ZipEntry& entry = CurrentEntry(i);
  // "%3.3u-%4.4u : " of the code, without the formatter's cost for each item.
  item->clear();
  AppendZeroPadded(item, entry.code / 10000, 3);
  *item += '-';
  AppendZeroPadded(item, entry.code % 10000, 4);
  *item += " : ";
  std::string part;
  for (int j = 0; j < kZipStringTables; ++j) {
    if (entry.index[j] == 0) continue;
    if (!GetTableString(j, entry.index[j] - 1u, &part)) return false;
    *item += part;
  }
  return true;
}

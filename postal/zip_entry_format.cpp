#include "postal/zip_entry_format.h"

#include <cstdio>

#include "postal/zip_dictionary.h"

bool FormatZipEntry(uint32_t i, std::string* item) {
  const ZipEntry& entry = CurrentEntry(i);
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%3.3u-%4.4u : ", entry.code / 10000, entry.code % 10000);
  *item = prefix;
  std::string part;
  for (int j = 0; j < kZipStringTables; ++j) {
    if (entry.index[j] == 0) continue;
    if (!GetTableString(j, entry.index[j] - 1u, &part)) return false;
    *item += part;
  }
  return true;
}

#include "addressprint/render/index_reading.h"

#include <algorithm>
#include <cstring>

#include "data/core/kana_width.h"

std::string IndexReading(const AddressRecord& record, const PrintJobRecord& job) {
  const char* field = job.sortOrder == 0 ? record.reading : record.companyReading;
  const size_t size = job.sortOrder == 0 ? sizeof record.reading : sizeof record.companyReading;
  const std::string reading(field, strnlen(field, size));
  char half[96] = {};
  ToHalfWidthString(reading.c_str(), std::min<size_t>(reading.size(), 40), half, sizeof half);
  return half;
}

bool NewInitial(const std::string& reading, const std::string& pageReading) {
  if (pageReading.empty()) return false;
  const char first = reading.empty() ? '\0' : reading[0];
  const std::string normal = NormalizeToHalfWidth(pageReading);
  return first != pageReading[0] && (normal.empty() || first != normal[0]);
}

std::string IndexCharacter(const std::string& pageReading) {
  if (pageReading.empty()) return {};
  const std::string normal = NormalizeToHalfWidth(pageReading, 40);
  char full[96] = {};
  ToFullWidthKana(normal.c_str(), normal.size(), full, sizeof full);
  return std::string(full, std::min<size_t>(2, strlen(full)));
}

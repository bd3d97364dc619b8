/*
 * Keeps category entries as raw bytes and decodes them at each lookup by scanning from the front,
 * so the first of several equal ids wins.
 */
#include "alarm/collect/category_table.h"

#include <cstring>

namespace {

constexpr size_t kNameAt = 4;
constexpr size_t kVoiceAt = 40;

std::string TextAt(const unsigned char* entry, size_t from, size_t to) {
  const char* text = reinterpret_cast<const char*>(entry + from);
  // The length is bounded by the field, since a full one has no terminator.
  return std::string(text, strnlen(text, to - from));
}

}  // namespace

void CategoryTable::Assign(const void* data, size_t size) {
  bytes_.clear();
  if (data == nullptr) return;
  // 170 bytes give two entries, 160 bytes; the last 10 are left out.
  size_t whole = size / kCategoryEntrySize * kCategoryEntrySize;
  const auto* bytes = static_cast<const unsigned char*>(data);
  bytes_.assign(bytes, bytes + whole);
}

bool CategoryTable::Find(uint32_t id, std::string* name, std::string* voice) const {
  for (size_t at = 0; at + kCategoryEntrySize <= bytes_.size(); at += kCategoryEntrySize) {
    uint32_t entryId;
    std::memcpy(&entryId, &bytes_[at], sizeof entryId);
    if (entryId != id) continue;
    *name = TextAt(&bytes_[at], kNameAt, kVoiceAt);
    *voice = TextAt(&bytes_[at], kVoiceAt, kCategoryEntrySize);
    return true;
  }
  return false;
}

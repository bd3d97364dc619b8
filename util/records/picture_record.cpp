#include "util/records/picture_record.h"

#include <cstring>

std::vector<PackedPicture> WalkPackedPictures(const void* bytes, size_t size) {
  std::vector<PackedPicture> pictures;
  const auto* data = static_cast<const char*>(bytes);
  size_t at = 0;
  while (data != nullptr && size - at >= sizeof(DWORD)) {
    DWORD length;
    std::memcpy(&length, data + at, sizeof length);
    at += sizeof length;
    if (length < kSmallestPictureRecord || length > size - at) break;
    pictures.push_back({at, length});
    at += length;
  }
  return pictures;
}

void AppendPackedPicture(std::vector<char>* sequence, const void* record, DWORD size) {
  const auto* word = reinterpret_cast<const char*>(&size);
  sequence->insert(sequence->end(), word, word + sizeof size);
  sequence->insert(sequence->end(), static_cast<const char*>(record), static_cast<const char*>(record) + size);
}

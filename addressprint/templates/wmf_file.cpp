#include "addressprint/templates/wmf_file.h"

#include <cstring>

#include "platform/base/atomic_file.h"
#include "platform/base/native_path.h"
#include "util/picture/placeable_header.h"

bool IsSoundPlaceableMetafile(const std::string& bytes) {
  if (!IsPlaceableMetafile(bytes)) return false;
  const PlaceableHeader header = PlaceableHeaderOf(bytes);
  if (header.right <= header.left || header.bottom <= header.top) return false;
  return !WindowsMetafileBits(std::string_view(bytes).substr(kPlaceableHeaderBytes)).empty();
}

std::string LoadWmfFile(const char* path) {
  std::string bytes;
  if (path == nullptr || ReadWholeFileLimited(NativePath(path), kMaxIllustrationBytes, &bytes) != 0) return {};
  if (!IsSoundPlaceableMetafile(bytes)) return {};
  return bytes;
}

bool HasWmfExtension(const char* path) {
  const size_t length = path != nullptr ? std::strlen(path) : 0;
  if (length < 4) return false;
  const char* end = path + length - 4;
  for (int i = 0; i < 4; ++i) {
    const char c = end[i];
    if (char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ".wmf"[i]) return false;
  }
  return true;
}

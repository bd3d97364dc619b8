/*
 * Checks Windows metafiles and turns them into enhanced metafile handles. IsSoundPlaceableMetafile
 * is the test shared by the file loader and the converter; the converter also takes metafiles
 * without a placeable header.
 */
#include "util/picture/placeable_metafile.h"

#include <cstdint>
#include <cstring>

#include "platform/base/atomic_file.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "util/picture/placeable_header.h"

bool IsSoundPlaceableMetafile(std::string_view bytes) {
  if (!IsPlaceableMetafile(bytes)) return false;
  const PlaceableHeader header = PlaceableHeaderOf(bytes);
  // Inverted or empty boxes are refused, so the extents computed from them later are positive.
  if (header.right <= header.left || header.bottom <= header.top) return false;
  return !WindowsMetafileBits(bytes.substr(kPlaceableHeaderBytes)).empty();
}

// `bounds` must not be null. It stays all zero on failure and for a metafile without a placeable
// header.
HENHMETAFILE PlaceableWmfToEmf(const BYTE* bits, size_t size, RECT* bounds) {
  *bounds = RECT{0, 0, 0, 0};
  if (bits == nullptr) return 0;
  std::string_view data(reinterpret_cast<const char*>(bits), size);
  METAFILEPICT picture{};
  const METAFILEPICT* frame = nullptr;
  RECT box{0, 0, 0, 0};
  uint32_t key = 0;
  // Fewer than four bytes leave the key 0; WindowsMetafileBits then refuses them as too short.
  if (size >= sizeof key) std::memcpy(&key, bits, sizeof key);
  if (key == kPlaceableKey) {
    // A header cut short, or one whose box has no width or height, frames nothing.
    if (!IsSoundPlaceableMetafile(data)) return 0;
    const PlaceableHeader header = PlaceableHeaderOf(data);
    box = RECT{header.left, header.top, header.right, header.bottom};
    picture.mm = MM_ANISOTROPIC;
    picture.xExt = header.right - header.left;
    picture.yExt = header.bottom - header.top;
    frame = &picture;
    data.remove_prefix(kPlaceableHeaderBytes);
  }
  // The header's own count of the metafile's bytes may lie: it must fit the bytes there.
  const std::string_view metafile = WindowsMetafileBits(data);
  if (metafile.empty()) return 0;
  HENHMETAFILE made = SetWinMetaFileBits(UINT(metafile.size()), reinterpret_cast<const BYTE*>(metafile.data()), 0, frame);
  if (made == 0) return 0;
  // The caller owns the copy and must delete it; the first handle is released here whether or not
  // copying worked.
  HENHMETAFILE copy = CopyEnhMetaFileA(made, nullptr);
  DeleteEnhMetaFile(made);
  if (copy != 0) *bounds = box;
  return copy;
}

std::string LoadWmfFile(const char* path) {
  std::string bytes;
  if (path == nullptr || ReadWholeFileLimited(NativePath(path), kMaxIllustrationBytes, &bytes) != 0) return {};
  // Unlike the converter, this refuses files without a placeable header. The header stays in the
  // returned bytes.
  if (!IsSoundPlaceableMetafile(bytes)) return {};
  return bytes;
}

// Compares the last four characters, ignoring ASCII case, so "A.WMF" and a bare ".wmf" both pass.
// Null counts as length 0.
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

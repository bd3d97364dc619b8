#include "address/picture/placeable_metafile.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/ui/ui.h"
#include "util/picture/placeable_header.h"

HENHMETAFILE PlaceableWmfToEmf(const BYTE* bits, size_t size, RECT* bounds) {
  *bounds = RECT{0, 0, 0, 0};
  if (bits == nullptr) return 0;
  std::string_view data(reinterpret_cast<const char*>(bits), size);
  METAFILEPICT picture{};
  const METAFILEPICT* frame = nullptr;
  RECT box{0, 0, 0, 0};
  uint32_t key = 0;
  if (size >= sizeof key) std::memcpy(&key, bits, sizeof key);
  if (key == kPlaceableKey && !IsPlaceableMetafile(data)) return 0;  // a header cut short
  if (IsPlaceableMetafile(data)) {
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
  HENHMETAFILE copy = CopyEnhMetaFileA(made, nullptr);
  DeleteEnhMetaFile(made);
  if (copy != 0) *bounds = box;
  return copy;
}

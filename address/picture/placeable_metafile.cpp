#include "address/picture/placeable_metafile.h"

#include <cstdint>
#include <cstring>

#include "platform/ui/ui.h"

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

#pragma pack(push, 1)
struct PlaceableHeader {
  uint32_t key;
  uint16_t handle;
  int16_t left, top, right, bottom;
  uint16_t unitsPerInch;
  uint32_t reserved;
  uint16_t checksum;
};
struct MetafileHead {
  uint16_t type;
  uint16_t headerWords;
  uint16_t version;
  uint32_t sizeInWords;
  uint16_t objects;
  uint32_t largestRecord;
  uint16_t unused;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == 22);
static_assert(sizeof(MetafileHead) == 18);
static_assert(offsetof(MetafileHead, sizeInWords) == 6);

}  // namespace

HENHMETAFILE PlaceableWmfToEmf(const BYTE* bits, size_t size, RECT* bounds) {
  *bounds = RECT{0, 0, 0, 0};
  if (bits == nullptr || size < sizeof(MetafileHead)) return 0;
  METAFILEPICT picture{};
  const METAFILEPICT* frame = nullptr;
  uint32_t key = 0;
  std::memcpy(&key, bits, sizeof key);
  if (key == kPlaceableKey) {
    if (size < sizeof(PlaceableHeader) + sizeof(MetafileHead)) return 0;
    PlaceableHeader header;
    std::memcpy(&header, bits, sizeof header);
    *bounds = RECT{header.left, header.top, header.right, header.bottom};
    picture.mm = MM_ANISOTROPIC;
    picture.xExt = header.right - header.left;
    picture.yExt = header.bottom - header.top;
    frame = &picture;
    bits += sizeof header;
    size -= sizeof header;
  }
  MetafileHead head;
  std::memcpy(&head, bits, sizeof head);
  // The header's own count of the metafile's bytes may lie: it must fit the bytes there.
  uint64_t bytes = uint64_t(head.sizeInWords) * 2;
  if (bytes < sizeof head || bytes > size) {
    *bounds = RECT{0, 0, 0, 0};
    return 0;
  }
  HENHMETAFILE made = SetWinMetaFileBits(UINT(bytes), bits, 0, frame);
  if (made == 0) {
    *bounds = RECT{0, 0, 0, 0};
    return 0;
  }
  HENHMETAFILE copy = CopyEnhMetaFileA(made, nullptr);
  DeleteEnhMetaFile(made);
  if (copy == 0) *bounds = RECT{0, 0, 0, 0};
  return copy;
}

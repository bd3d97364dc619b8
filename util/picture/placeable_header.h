// The placeable header in front of a Windows metafile and the metafile's own size: stored
// pictures, illustrations and other users' files carry both, and both are checked against the
// bytes there before a metafile is made of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableHeaderBytes = 22;
inline constexpr size_t kMetafileHeadBytes = 18;

#pragma pack(push, 1)
struct PlaceableHeader {
  uint32_t key;
  uint16_t handle;
  int16_t left, top, right, bottom;
  uint16_t unitsPerInch;
  uint32_t reserved;
  uint16_t checksum;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == kPlaceableHeaderBytes);
static_assert(offsetof(PlaceableHeader, left) == 6 && offsetof(PlaceableHeader, unitsPerInch) == 14);

// Whether the bytes start with a placeable header.
inline bool IsPlaceableMetafile(std::string_view data) {
  uint32_t key = 0;
  if (data.size() < kPlaceableHeaderBytes) return false;
  std::memcpy(&key, data.data(), sizeof key);
  return key == kPlaceableKey;
}

// The placeable header of bytes that start with one.
inline PlaceableHeader PlaceableHeaderOf(std::string_view data) {
  PlaceableHeader header{};
  if (data.size() >= sizeof header) std::memcpy(&header, data.data(), sizeof header);
  return header;
}

// The Windows metafile at the start of `bits` as long as its header says (16-bit words at its
// byte 6); empty when that is shorter than the header or longer than the bytes there.
inline std::string_view WindowsMetafileBits(std::string_view bits) {
  if (bits.size() < kMetafileHeadBytes) return {};
  uint32_t words = 0;
  std::memcpy(&words, bits.data() + 6, sizeof words);
  const uint64_t bytes = uint64_t(words) * 2;
  if (bytes < kMetafileHeadBytes || bytes > bits.size()) return {};
  return bits.substr(0, size_t(bytes));
}

// The picture of an address (record type 13): a 26-byte head, then the picture data to the
// record's end. Staged pictures travel as a packed sequence of {uint32 size, record}.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/records/address_record.h"

enum PictureKind : int16_t {
  kPackedBitmapPicture = 0,  // BITMAPINFOHEADER or BITMAPCOREHEADER, colours, bits
  kMetafilePicture = 1,      // Windows metafile, normally with its placeable header
  kBitmapPathPicture = 2,    // NUL-terminated path of a bitmap file
  kClipJpegPicture = 3,      // JPEG bytes pasted as the compressed-JPEG clipboard format
  kJpegPicture = 4,          // JPEG bytes from a file or the JPEG clipboard format
};

#pragma pack(push, 1)
struct PictureHead {
  RecKey key;
  RecKey addressKey;
  int16_t kind;
  uint32_t updateTime;
  uint32_t updateUser;
};
#pragma pack(pop)
static_assert(sizeof(PictureHead) == 26);
static_assert(offsetof(PictureHead, kind) == 16 && offsetof(PictureHead, updateUser) == 22);

// A picture record below this size holds no data; the commit's walk stops at one.
inline constexpr DWORD kSmallestPictureRecord = 28;

// Where one record of a packed sequence lies.
struct PackedPicture {
  size_t offset;  // of the record, after its size word
  DWORD size;
};

// The records of a packed sequence of `size` bytes, in order. The walk stops at a size below
// 28 or one that runs past the end: what follows cannot be read.
VRN_SHARED std::vector<PackedPicture> WalkPackedPictures(const void* bytes, size_t size);
// Appends one record to a packed sequence.
VRN_SHARED void AppendPackedPicture(std::vector<char>* sequence, const void* record, DWORD size);

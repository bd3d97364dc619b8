// The layout of a dBASE III table file: a 32-byte header, 32-byte field descriptors ended by
// 0x0D, then fixed-size records (a deletion flag, then the fields side by side). Integers are
// little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct DBaseHeader {
  uint8_t version;  // 0x03, or 0x83 with a memo file
  uint8_t year, month, day;  // of the last change, year since 1900
  uint32_t recordCount;
  uint16_t headerSize;  // bytes before the first record, the descriptors' end mark included
  uint16_t recordSize;  // the deletion flag included
  uint8_t reserved[20];
};
static_assert(sizeof(DBaseHeader) == 32);
static_assert(offsetof(DBaseHeader, recordCount) == 4);
static_assert(offsetof(DBaseHeader, headerSize) == 8);
static_assert(offsetof(DBaseHeader, recordSize) == 10);

struct DBaseFieldDescriptor {
  char name[11];  // NUL-padded
  char type;      // 'C' for text
  uint8_t reserved1[4];
  uint8_t length;
  uint8_t decimals;
  uint8_t reserved2[14];
};
static_assert(sizeof(DBaseFieldDescriptor) == 32);
static_assert(offsetof(DBaseFieldDescriptor, length) == 16);

#pragma pack(pop)

inline constexpr uint8_t kDBaseFieldsEnd = 0x0D;
inline constexpr uint8_t kDBaseDeleted = '*';

// Layout of the postal dictionary file zipdic7.dat: little-endian blocks back to back, no
// header. Six string tables (prefecture names, address levels 1 to 5), 47 per-prefecture tables
// of the strings an address of that prefecture may begin with, 100 code-group ranges, 47
// prefecture ranges, the entry count and the entries. A string table is its head, `size` bytes
// of NUL-terminated strings and `count` u32 offsets of the strings within that area.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the dictionary is read in place");

inline constexpr int kZipStringTables = 6;  // table 0 the prefecture names, 1 to 5 the levels
inline constexpr int kZipPrefectures = 47;
inline constexpr int kZipCodeGroups = 100;  // by the first two digits of the code
// Entries name strings by 16-bit indexes counted from 1 (0: none).
inline constexpr uint32_t kZipMostStrings = 0xFFFF;
// The code group of a seven-digit code: its first two digits.
inline constexpr uint32_t kZipGroupDivisor = 100000;

#pragma pack(push, 1)

struct ZipStringTableHead {
  uint32_t count;
  uint32_t size;  // of the string area that follows
};
static_assert(sizeof(ZipStringTableHead) == 8);

// Entry indexes, inclusive; an empty range has last = first - 1.
struct ZipEntryRange {
  uint32_t first;
  uint32_t last;
};
static_assert(sizeof(ZipEntryRange) == 8);

struct ZipEntry {
  uint32_t code;  // first three digits x 10000 + last four
  // 1-based index into string table j, 0 = none: the prefecture, then levels 1 to 5.
  uint16_t index[kZipStringTables];
};
static_assert(sizeof(ZipEntry) == 16);
static_assert(offsetof(ZipEntry, index) == 4);

#pragma pack(pop)

inline constexpr size_t kZipRangeBlockBytes = (kZipCodeGroups + kZipPrefectures) * sizeof(ZipEntryRange);

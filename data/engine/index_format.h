// Layout of an index file: a 4,096-byte head with the key records of up to 256 trees, then
// nodes of 2,048 bytes. Multi-byte fields of the head and of node headers are big-endian.
#pragma once

#include <cstddef>
#include <cstring>

#include "data/engine/big_endian.h"

inline constexpr WORD kIndexMagic = 0xBBBB;
inline constexpr DWORD kIndexHeadBytes = 4096;
inline constexpr DWORD kIndexGrowthStep = 4096;
inline constexpr DWORD kNodeBytes = 2048;
inline constexpr int kNodeEntryBytes = 2036;
inline constexpr int kUnderflowBytes = kNodeEntryBytes / 2;
inline constexpr WORD kFreeNodeLevel = 0xFFFF;
inline constexpr int kKeyNumbers = 256;
inline constexpr int kMaxTreeLevels = 21;
inline constexpr int kMaxKeyBytes = 128;
inline constexpr int kSentinelBytes = 6;
inline constexpr int kPositionBytes = 4;
inline constexpr int kMaxEntryBytes = kMaxKeyBytes + kSentinelBytes + kPositionBytes;
inline constexpr DWORD kSentinelValue = 0x7FFFFFFF;
inline constexpr DWORD kLargestOffset = 0x7FFFFFFF;

#pragma pack(push, 1)

// The head proper, at offset 256.
struct IndexHead {
  BigEndian16 magic;
  BigEndian32 growthStep;
  BigEndian32 freeHead;           // first node of the free list; 0 = empty
  BigEndian32 lastUsedByte;       // 4095 when created
  BigEndian32 lastAllocatedByte;  // 4095 when created
};
static_assert(sizeof(IndexHead) == 18);

struct KeyRecord {
  BigEndian32 root;        // 0 = the tree does not exist
  BigEndian16 duplicates;  // 1 = several entries may carry one key
  BigEndian16 height;      // levels; 0 when the tree does not exist
};
static_assert(sizeof(KeyRecord) == 8);

struct IndexFileHead {
  BYTE zero[256];
  IndexHead head;
  KeyRecord keys[kKeyNumbers];
  BYTE padding[1774];
};
static_assert(sizeof(IndexFileHead) == kIndexHeadBytes);
static_assert(offsetof(IndexFileHead, head) == 256);
static_assert(offsetof(IndexFileHead, keys) == 274);
static_assert(offsetof(IndexFileHead, padding) == 2322);

inline constexpr DWORD kIndexHeadOffset = offsetof(IndexFileHead, head);
inline constexpr DWORD KeyRecordOffset(int key) {
  return offsetof(IndexFileHead, keys) + sizeof(KeyRecord) * key;
}

struct DiskNodeHeader {
  BigEndian32 link;   // in use: the node's own offset; free: the next free node, 0 for the last
  BigEndian16 used;   // bytes of entries in use
  BigEndian16 level;  // 0 for a leaf; 0xFFFF in a free node
  BYTE reserved[4];
};
static_assert(sizeof(DiskNodeHeader) == 12);

struct DiskNode {
  DiskNodeHeader header;
  BYTE entries[kNodeEntryBytes];
};
static_assert(sizeof(DiskNode) == kNodeBytes);

#pragma pack(pop)

// A node as the engine works on it: the header in host order.
struct NodeImage {
  DWORD link;
  WORD used;
  WORD level;
  BYTE reserved[4];
  BYTE entries[kNodeEntryBytes];
};
static_assert(sizeof(NodeImage) == kNodeBytes);

inline void NodeToDisk(const NodeImage& image, DiskNode& disk) {
  disk.header.link = image.link;
  disk.header.used = image.used;
  disk.header.level = image.level;
  std::memcpy(disk.header.reserved, image.reserved, sizeof disk.header.reserved);
  std::memcpy(disk.entries, image.entries, sizeof disk.entries);
}

inline void NodeFromDisk(const DiskNode& disk, NodeImage& image) {
  image.link = disk.header.link;
  image.used = disk.header.used;
  image.level = disk.header.level;
  std::memcpy(image.reserved, disk.header.reserved, sizeof image.reserved);
  std::memcpy(image.entries, disk.entries, sizeof image.entries);
}

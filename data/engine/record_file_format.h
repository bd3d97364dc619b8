// Layout of a record file: a 1,024-byte head, then blocks of a 16-byte header and a data area.
// A record is named by its position, the offset of its data. Fields are big-endian.
#pragma once

#include <cstddef>

#include "data/engine/big_endian.h"

inline constexpr WORD kRecordFileSignature = 0xDDDD;
inline constexpr DWORD kRecordFileHeadBytes = 1024;
inline constexpr DWORD kRecordGrowthStep = 4096;
inline constexpr DWORD kBlockHeaderBytes = 16;
inline constexpr DWORD kFirstRecordPosition = kRecordFileHeadBytes + kBlockHeaderBytes;
inline constexpr WORD kLiveBlockTag = 0xFAFA;
inline constexpr WORD kFreeBlockTag = 0xFDFD;
inline constexpr DWORD kLargestRecordOffset = 0x7FFFFFFF;

#pragma pack(push, 1)

// The head proper, at offset 256.
struct RecordFileHead {
  BigEndian16 signature;
  BigEndian16 variableLength;     // 0 fixed-length records, 1 variable-length records
  BigEndian32 recordLength;       // of every record, or the least of a variable-length one
  BigEndian32 growthStep;
  BigEndian32 freeHead;           // first free block of a fixed-length file; 0 = none
  BigEndian32 lastUsedByte;       // last byte of the last block; 1023 without blocks
  BigEndian32 lastAllocatedByte;  // the file is at least this long
  BigEndian32 blocksAppended;
  BigEndian32 liveRecords;
  BigEndian32 changeCounter;
  BigEndian32 longestRecord;
};
static_assert(sizeof(RecordFileHead) == 40);

struct RecordFileStart {
  BYTE zero[256];
  RecordFileHead head;
  BYTE reserved[728];
};
static_assert(sizeof(RecordFileStart) == kRecordFileHeadBytes);
static_assert(offsetof(RecordFileStart, head) == 256);

inline constexpr DWORD kRecordHeadOffset = offsetof(RecordFileStart, head);

struct BlockHeader {
  BYTE lockByte[2];  // never written: record locks lock its first byte
  BigEndian16 tag;
  BigEndian32 link;  // live: its own position; free: the next free block or 0
  BigEndian32 capacity;
  BigEndian32 length;
};
static_assert(sizeof(BlockHeader) == kBlockHeaderBytes);
static_assert(offsetof(BlockHeader, tag) == 2 && offsetof(BlockHeader, length) == 12);

// Block headers are read and written from the tag on, never over the lock byte.
inline constexpr DWORD kBlockTagOffset = offsetof(BlockHeader, tag);

#pragma pack(pop)

// The layouts of the large-object store: the bitmap index file (a head and 26-byte entries),
// the head of the bitmap file, and the stub that a stored picture or memo record carries in
// place of its variable part. Integers are little-endian.
#pragma once

#include <cstddef>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

inline constexpr DWORD kBitmapVersion = 0x00040000;

// Whole record lengths from which the variable part goes to the store.
inline constexpr DWORD kMemoStoreThreshold = 0x7FFF;
inline constexpr DWORD kPictureStoreThreshold = 0xFFFF;

// Where the variable part (and so the stub) begins: the end of the fixed part.
inline constexpr DWORD kPictureStubOffset = 26;
inline constexpr DWORD kMemoStubOffset = 206;
// The marker dword that opens a stub.
inline constexpr DWORD kStubMarker = 0xFFFFFFFFu;
// Bytes of a stub as the engine stores it, and as written into the caller's record.
inline constexpr DWORD kStoredStubSize = 9;
inline constexpr DWORD kStubSize = 12;

// A compaction writes the new bitmap file beside the old one under this extension: one name per
// temp prefix, so that programs of other data files compacting at the same moment never meet
// in one file, and the start-up sweep knows it as the prefix's own.
inline constexpr char kBitmapCompactionExtension[] = ".~bm";

// Slots of the entry table come and grow in steps of this many.
inline constexpr DWORD kBitmapTableStep = 50;

#pragma pack(push, 1)
struct BitmapIndexHead {
  DWORD version;
  DWORD lastKey;  // keys count up from 1 and are never reused
  DWORD count;    // entries that follow
  int32_t written;
};
static_assert(sizeof(BitmapIndexHead) == 16);

struct BitmapEntry {
  DWORD key;  // 0: unused slot
  int16_t type;
  RecKey recKey;
  DWORD offset;  // of the variable part in the bitmap file
  DWORD length;
  BYTE deleted;  // 1: no longer belongs to a record
  BYTE shrunk;   // 1: rewritten since the last compaction, the file holds stale bytes
  BYTE reserved[2];
};
static_assert(sizeof(BitmapEntry) == 26);
static_assert(offsetof(BitmapEntry, type) == 4);
static_assert(offsetof(BitmapEntry, recKey) == 6);
static_assert(offsetof(BitmapEntry, offset) == 14);
static_assert(offsetof(BitmapEntry, length) == 18);
static_assert(offsetof(BitmapEntry, deleted) == 22);
static_assert(offsetof(BitmapEntry, shrunk) == 23);

struct BitmapFileHead {
  DWORD version;
  int32_t created;
};
static_assert(sizeof(BitmapFileHead) == 8);

struct BitmapStub {
  DWORD marker;  // kStubMarker
  DWORD key;
  BYTE zero[4];  // the engine keeps only the first of these
};
static_assert(sizeof(BitmapStub) == kStubSize);
#pragma pack(pop)

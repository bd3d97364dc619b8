// Layout of a parameter file (a logical file's record length and key definitions) and the
// key definitions themselves. Fields of the file are big-endian.
#pragma once

#include <cstddef>

#include "data/engine/big_endian.h"

inline constexpr WORD kParameterFileSignature = 0xDCDC;
inline constexpr DWORD kParameterHeadOffset = 256;
inline constexpr DWORD kKeySlotsOffset = 330;
inline constexpr int kMaxKeySlots = 255;
inline constexpr int kMaxKeyParts = 16;
inline constexpr int kMaxKeyNameLength = 16;
inline constexpr int kKeyValueBytes = 128;
inline constexpr WORD kFreeKeySlot = 0xFFFF;
inline constexpr BYTE kDescendingPart = 0x80;

// Part types; bit 7 of a stored type marks descending order.
enum KeyPartType : BYTE {
  kPartText = 0,
  kPartRaw = 1,
  kPartInt16 = 2,
  kPartInt32 = 3,
  kPartDouble = 4,
  kPartEncodedInt16 = 5,
  kPartEncodedInt32 = 6,
  kPartEncodedDouble = 7,
};

#pragma pack(push, 1)

struct ParameterFileHead {
  BigEndian16 signature;
  BigEndian16 recordLength;
  BigEndian16 variableLength;
  BigEndian16 slotCount;
  BYTE reserved[66];  // to the first slot at 330
};
static_assert(sizeof(ParameterFileHead) == kKeySlotsOffset - kParameterHeadOffset);

struct StoredKeyPart {
  BigEndian16 offset;
  BYTE length;
  BYTE type;
};
static_assert(sizeof(StoredKeyPart) == 4);

struct StoredKeySlot {
  char name[18];
  BigEndian16 indexNumber;  // slot number + 1; 0xFFFF marks a free slot
  BigEndian16 duplicates;
  BigEndian16 partCount;
  BigEndian16 multiValue;
  StoredKeyPart parts[kMaxKeyParts];
};
static_assert(sizeof(StoredKeySlot) == 90);
static_assert(offsetof(StoredKeySlot, indexNumber) == 18 && offsetof(StoredKeySlot, parts) == 26);

// How callers define a key and read one back (host byte order).
struct KeyDescription {
  char name[18];
  WORD duplicates;
  WORD partCount;
  WORD multiValue;  // 1 with a part count above 1: a multi-value key
  struct Part {
    WORD offset;
    BYTE length;
    BYTE unused;
    BYTE type;   // 0 to 7
    BYTE order;  // 0x80 descending
  } parts[kMaxKeyParts];
};
static_assert(sizeof(KeyDescription) == 120);
static_assert(offsetof(KeyDescription, parts) == 24);

#pragma pack(pop)

// A key-definition slot in host byte order.
struct KeyDefinition {
  char name[18];
  WORD indexNumber;
  WORD duplicates;
  WORD partCount;
  WORD multiValue;
  struct Part {
    WORD offset;
    BYTE length;
    BYTE type;  // bit 7: descending
  } parts[kMaxKeyParts];
};

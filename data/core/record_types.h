// The record types the library stores: sizes, keys and the places of the common header fields.
// The tables are constant; their order gives every stored type its data-type index.
#pragma once

#include "platform/base/types.h"

// A record type number (1 schedule, 11 address, 101 to 104 and 110 table types, ...).
using FileType = int16_t;
// A find type number (1 DATE_FND ... 999 ALLF_FND).
using FindType = int16_t;

inline constexpr int kStoredTypeCount = 22;
// Index of a type that has no entry in a per-type table.
inline constexpr int kNoTypeIndex = 99;
// A header field that a record type does not have.
inline constexpr int16_t kNoField = -1;

// Part types of a key part, as the engine compares them.
inline constexpr int16_t kTypePartBytes = 1;
inline constexpr int16_t kTypePartInt16 = 5;
inline constexpr int16_t kTypePartInt32 = 6;

struct KeyPart {
  uint16_t offset;
  uint16_t length;
  int16_t type;
};

inline constexpr int kMaxTypeKeyParts = 4;

// One key of a record type: key 0 is always RecKey (unique), every other key allows duplicates.
struct RecordKeyDefinition {
  const char* name;
  int16_t duplicates;
  int16_t partCount;
  KeyPart parts[kMaxTypeKeyParts];
};

struct RecordTypeAttr {
  FileType type;
  uint16_t fixedSize;  // the length of every record, or the least length of a variable record
  int32_t variable;    // 1: variable-length records with a free-space file
  uint16_t keyCount;
  const RecordKeyDefinition* keys;
};

// Offsets of the common header fields of one record type (kNoField where it has none).
struct RecordHeaderOffsets {
  FileType type;
  int16_t division;
  int16_t updateTime;
  int16_t updateUser;
};

// The 22 stored types in data-type index order, then an all-zero terminator.
extern const RecordTypeAttr RecordTypeAttrTable[kStoredTypeCount + 1];

// The attributes of a stored type, or null for a type without engine files.
const RecordTypeAttr* FindRecordTypeAttr(int type);
// The data-type index (0 to 21) of a record type, kNoTypeIndex when it has none.
int GetTypeTableIndex(int type);
// The header offsets of a record type, or null for a type without any header field.
const RecordHeaderOffsets* FindRecordHeader(int type);
// 1 for the table record types 101, 102, 103, 104 and 110, else 0.
int IsTableRecordType(int type);

// The update time held in a record, 0 for a null record or a type without the field.
int32_t ReadRecordUpdateTime(int type, const void* record);
// Stores a time in the record's update-time field; 1 when written, else 0.
int StoreRecordUpdateTime(int type, void* record, int32_t time);
// Stores 0 in the record's update-time field; 1 when written, else 0.
int ClearRecordUpdateTime(int type, void* record);

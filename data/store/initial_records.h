// The records that three record types are never without: the memo store's root and the
// owners of the two built-in divisions, the memo tree's first record and the PDA information
// record. Writing them does not mark the type changed.
#pragma once

#include <cstddef>
#include <cstring>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

inline constexpr DWORD kMemoRecordSize = 207;
inline constexpr DWORD kTreeRecordSize = 52;
inline constexpr DWORD kPdaInfoRecordSize = 66;

// The memo record as the memo store's root and owner records use it.
#pragma pack(push, 1)
struct MemoOwnerRecord {
  RecKey key;
  BYTE reserved8[2];
  DWORD division;
  BYTE owner;  // 1: an owner record
  BYTE reserved15;
  BYTE flag16;
  BYTE flag17;
  RecKey next;      // the root: first owner
  RecKey previous;  // the root: last owner
  RecKey links[3];
  BYTE flag58;
  BYTE reserved59[11];
  char title[kMemoRecordSize - 70];
};
#pragma pack(pop)
static_assert(sizeof(MemoOwnerRecord) == kMemoRecordSize);
static_assert(offsetof(MemoOwnerRecord, division) == 10 && offsetof(MemoOwnerRecord, owner) == 14);
static_assert(offsetof(MemoOwnerRecord, next) == 18 && offsetof(MemoOwnerRecord, previous) == 26);
static_assert(offsetof(MemoOwnerRecord, flag58) == 58 && offsetof(MemoOwnerRecord, title) == 70);

// The key fields of a memo record read and written by value (they are not aligned).
inline RecKey GetMemoKey(const MemoOwnerRecord& record, size_t offset) {
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const BYTE*>(&record) + offset, sizeof key);
  return key;
}
inline void SetMemoKey(MemoOwnerRecord& record, size_t offset, const RecKey& key) {
  std::memcpy(reinterpret_cast<BYTE*>(&record) + offset, &key, sizeof key);
}
inline constexpr size_t kMemoKeyAt = offsetof(MemoOwnerRecord, key);
inline constexpr size_t kMemoNextAt = offsetof(MemoOwnerRecord, next);
inline constexpr size_t kMemoPreviousAt = offsetof(MemoOwnerRecord, previous);

// Titles of the owners of divisions 1 and 2.
extern const char kPersonalOwnerTitle[];
extern const char kCompanyOwnerTitle[];

// Each opens the type's engine files (the engine base name derived from `path` for a named
// set, the working files of file kind 1 or 2 with none), writes its records, clears the type's
// changed mark, sets the keep mark and closes the files again. 1, or 0 with the file error of
// the engine.
int WriteInitialMemoRecords(const char* path, int kind);
int WriteInitialTreeRecord(const char* path, int kind);
int WriteInitialPdaRecord(const char* path, int kind);

// The initial records of a record type that has them (21, 22, 42); 1 for any other type.
int WriteInitialRecords(int type, const char* path, int kind);
// The same into the logical file of an engine base name, the type's slot being in the table of
// file kind `kind`.
int WriteInitialRecordsAt(int type, const char* base, int kind);

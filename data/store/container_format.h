// The layout of a data file (".VR4", also the ".bk4" backup, the ".va4" archive and the
// exchange file): a fixed header, the 26 preference lists, the four engine files of each of the
// 22 stored record types, the two large-object sections and the user-ID section, back to back.
#pragma once

#include <cstddef>

#include "data/core/record_types.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/types.h"

inline constexpr char kContainerMagic[] = "Tessavornalium";
inline constexpr size_t kContainerMagicLength = 14;
// The older device-maker edition, whose version dword sits at offset 30.
inline constexpr char kMareskMagic[] = "Tessavornalium2 for Maresk";
inline constexpr size_t kMareskMagicLength = 26;
inline constexpr size_t kMareskVersionOffset = 30;

inline constexpr DWORD kContainerVersion = 0x00040000;
inline constexpr DWORD kContainerHeaderSize = 4702;

// Sizes of one record type's four engine files.
#pragma pack(push, 1)
struct TypeBlockSizes {
  DWORD par;
  DWORD idx;
  DWORD rec;
  DWORD vix;
};
static_assert(sizeof(TypeBlockSizes) == 16);

struct DataFileHeader {
  char magic[20];  // "Tessavornalium", then NUL bytes
  DWORD version;   // major in the high word, minor in the low word
  DWORD headerSize;
  TypeBlockSizes typeSizes[kStoredTypeCount];  // in data-type index order
  DataPrefs prefs;                             // list handles are meaningless on disk
  DWORD listSizes[kDataPrefsListCount];        // 0: list absent
  DWORD bitmapIndexSize;
  DWORD bitmapFileSize;
  DWORD userIdSize;
};
#pragma pack(pop)

static_assert(sizeof(DataFileHeader) == kContainerHeaderSize);
static_assert(sizeof(DataFileHeader) == kDataHeaderSize);
static_assert(offsetof(DataFileHeader, version) == 20);
static_assert(offsetof(DataFileHeader, headerSize) == 24);
static_assert(offsetof(DataFileHeader, typeSizes) == 28);
static_assert(offsetof(DataFileHeader, prefs) == 380);
static_assert(offsetof(DataFileHeader, prefs) == kDataHeaderPrefsOffset);
static_assert(offsetof(DataFileHeader, listSizes) == 4586);
static_assert(offsetof(DataFileHeader, bitmapIndexSize) == 4690);
static_assert(offsetof(DataFileHeader, bitmapFileSize) == 4694);
static_assert(offsetof(DataFileHeader, userIdSize) == 4698);

// The list block that holds the telephone-type table (count x 26 bytes, not its storage size).
inline constexpr int kTelTypeListIndex = 20;
inline constexpr DWORD kTelTypeEntrySize = 26;

// Largest piece a block copy moves at once, unless more physical memory is free.
inline constexpr DWORD kCopyChunkBytes = 0x2FFFFF;

// Logical files: a record type stored as a parameter file B".par", a record file B".rec",
// an index file B".idx" with one tree per key, and for variable-length records a free-space
// file B".vix". Every operation returns 0 or -1 and leaves the engine's error code, readable
// with IsamErrorCode until the next engine call.
#pragma once

#include <vector>

#include "data/engine/logical_file_format.h"

// Enough for every record type of two data files at once (22 types each).
inline constexpr int kLogicalFileSlots = 48;
// The longest base name: with its longest extension it still fits in a path.
inline constexpr int kMaxBaseNameLength = MAX_PATH - 5;
inline constexpr SHORT kEngineVersion = 300;

// Logical-file codes.
inline constexpr SHORT kIsamTableFull = -601;
inline constexpr SHORT kIsamBadSlot = -602;
inline constexpr SHORT kIsamExists = -603;
inline constexpr SHORT kIsamMissing = -604;
inline constexpr SHORT kIsamNotWritable = -605;
inline constexpr SHORT kIsamNameTooLong = -606;
inline constexpr SHORT kIsamBadKeyNumber = -607;
inline constexpr SHORT kIsamFreedKey = -608;
inline constexpr SHORT kIsamKeyNameNotFound = -609;
inline constexpr SHORT kIsamNoSelectedKey = -610;
inline constexpr SHORT kIsamInUse = -611;
inline constexpr SHORT kIsamRecordTooShort = -612;
inline constexpr SHORT kIsamNoMemory = -613;
inline constexpr SHORT kIsamFlushFailed = -614;
inline constexpr SHORT kIsamNotReadForUpdate = -615;

// A test of the selected key's entries made on the key value alone, while moving in key order:
// an entry it refuses is passed over as one outside the range would be, without reading its
// record. `data` travels with the test, so that it outlives the caller's own values.
struct IsamKeyFilter {
  bool (*accepts)(const BYTE* key, int length, const BYTE* data) = nullptr;
  BYTE data[16] = {};
};

// One open logical file.
struct IsamFile {
  WORD mode = 0;
  SHORT slot = -1;
  SHORT recordFile = -1;
  SHORT index = -1;
  WORD variableLength = 0;
  DWORD recordLength = 0;
  DWORD keyBytesNeeded = 0;
  // The current record; position 0 = none.
  LONG currentPosition = 0;
  DWORD currentCapacity = 0;
  DWORD currentLength = 0;
  int locked = 0;
  // The key used for positioning; 0 = record order.
  int selectedKey = 0;
  int startLength = 0;
  BYTE startKey[kKeyValueBytes] = {};
  int endLength = 0;
  BYTE endKey[kKeyValueBytes] = {};
  IsamKeyFilter keyFilter;  // part of the range: goes with the start bound and the key
  // Whether a write, rewrite or delete of the file failed since it was opened.
  bool changeFailed = false;
  std::vector<KeyDefinition> keys;  // the parameter file's slots
  char baseName[kMaxBaseNameLength + 1] = {};
};

// The engine's error code of the last failed call.
SHORT IsamErrorCode();
// Stores `code` as the engine's error code and returns -1.
SHORT IsamFail(SHORT code);

// Starts the engine once per process; `version` receives 300.
SHORT IsamInit(SHORT* version);
// Creates a logical file; -603 when it exists.
SHORT IsamBuild(const char* baseName, WORD recordLength, WORD variableLength);
// Deletes the parameter, record and index files of a logical file nobody has open.
SHORT IsamErase(const char* baseName);
// Opens a logical file; `slot` receives 0 and up, -1 on failure.
SHORT IsamOpen(const char* baseName, WORD mode, SHORT* slot);
SHORT IsamClose(SHORT slot);
// True when the open file holds no record lock and no write, rewrite or delete of it failed
// since it was opened: every change reached the file whole, so closing it would change nothing
// on disk or for another process, and what this process keeps of it can be trusted.
bool IsamIdle(SHORT slot);
// Lets the open file's files stand aside while the caller keeps it unused, so that other
// processes may open them exclusively, delete or replace them as if it were closed; or takes
// them back before the caller uses it again: -1 (-611) when an open made meanwhile excludes one
// of them or one was replaced, and the caller must then close the file. The free-space file,
// which most calls read only from the nodes kept of it or not at all, is taken back at its
// first transfer instead, and a transfer that finds it excluded or replaced fails as any failed
// transfer does.
SHORT IsamStandby(SHORT slot, bool standby);
// Puts an open file back as IsamOpen leaves it, for a caller that keeps it open in place of
// closing and opening it again: current, with no current record, no key selected, no range.
SHORT IsamRewind(SHORT slot);
// The entry of an open slot, made current; null with -602.
IsamFile* IsamGetFile(SHORT slot);
// The current logical file (null when none).
IsamFile* IsamCurrentFile();
// Adds a key to a logical file that is not open, builds its index over the stored records
// and returns its key number (from 1).
SHORT IsamDefineKey(const char* baseName, const KeyDescription& key, SHORT* keyNumber);
// Describes key `keyNumber` of the current logical file.
SHORT IsamGetKeyInfo(SHORT keyNumber, KeyDescription* key);
// The number of the key named `name` (letter case counts) in the current logical file.
SHORT IsamFindKeyName(const char* name, SHORT* keyNumber);
SHORT IsamGetRecordCount(SHORT slot, DWORD* blocks, DWORD* records);

// The per-type state of the open data file and of the open exchange file: one entry per stored
// record type, in data-type index order. The record layer and the find engine keep the cursor
// and search fields; opening and closing types keep the rest.
#pragma once

#include "data/core/record_types.h"
#include "data/server/record_keys.h"
#include "platform/base/types.h"

// Engine slot of a type whose logical file is not open.
inline constexpr SHORT kTypeNotOpen = -99;

// Table selectors.
inline constexpr int kDataFileTable = 0;
inline constexpr int kExchangeFileTable = 2;

struct DataTypeState {
  FileType type;
  SHORT engineSlot;    // kTypeNotOpen while the type's logical file is not open
  RecKey lastKey;      // the record last located by key, or the last hit of a search
  int32_t findState;   // 0 no search, 1 in progress, 2 in progress but the file was closed since
  FindType findType;
  LONG hitPosition;    // position of the last hit, 0 none
  LONG nextPosition;   // position of the record after the last hit, 0 none
  char directName[MAX_PATH];  // base name of a named engine-file set, empty for working copies
  int32_t workingCopy;
  int32_t changed;
  int32_t available;
  int32_t state;         // -1 not unpacked, 0 unpacked or created, 1 engine files open
  int32_t positionMark;  // 1 position held, 2 position to be re-established
};

// The table of a selector (kStoredTypeCount entries), null for any other selector.
DataTypeState* GetDataTypeTable(int selector);
// The entry of a record type in a selector's table; null for a type without a data-type index
// or an unknown selector.
DataTypeState* GetDataTypeState(int type, int selector);
// Puts every entry of a selector's table back in its first state: not open, not unpacked, no
// search.
void ResetDataTypeTable(int selector);
// The table of a file kind: the exchange file's for kind 2, the data file's for any other.
int SelectorOfKind(int kind);

// Whether the data file's type lies unpacked and closed, as a read leaves it with types opened on
// demand: a close, or an open of another file, makes it be unpacked again, under its lock, before
// anything is read from it.
bool TypeUnpackedAndClosed(int type);

// The index of a record type in the data file's table, kNoTypeIndex when it has none.
int GetFileTypeIndex(int type);

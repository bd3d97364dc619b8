// The category, class and telephone-type lists of the data-file preferences seen as the tables
// of the record types 101 to 104 and 110: where each list keeps its count, its last key and its
// entries, and the growing, shrinking and locking of a list.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

struct DataPrefs;

// Every table entry begins with its 32-bit key; its name follows at this offset.
inline constexpr int kTableEntryNameOffset = 4;

struct TableList {
  int tableType;  // 101 to 104, 110
  int dataType;   // the record type whose records carry the key
  int countOffset;
  int lastKeyOffset;
  int blockOffset;
  size_t entrySize;
  size_t nameSize;
  int updateTimeOffset;
};

// The list of a table type, or null for another type.
const TableList* FindTableList(int tableType);
// The category or class list of a data type (1, 2, 3 or 11), or null for another type.
const TableList* FindGroupList(int dataType);

// The fields of a list in a record (which may lie at any address).
uint16_t TableCount(const DataPrefs* prefs, const TableList& list);
DWORD TableLastKey(const DataPrefs* prefs, const TableList& list);
void SetTableLastKey(DataPrefs* prefs, const TableList& list, DWORD key);
HGLOBAL TableBlock(const DataPrefs* prefs, const TableList& list);

// Adds one zero-filled entry at the end and raises the count. False when the list cannot grow
// (the file error is set; the list stays as it was) or is full.
bool GrowTable(DataPrefs* prefs, const TableList& list);
// Drops the last entry and lowers the count; an emptied list gives its block back. False when
// the block cannot be resized (the file error is set).
bool ShrinkTable(DataPrefs* prefs, const TableList& list);

// The entries of a list, locked for the lifetime of the object. Only the entries that the
// block really holds are counted, whatever the count field says.
class LockedTable {
 public:
  LockedTable(const DataPrefs* prefs, const TableList& list);
  ~LockedTable();
  LockedTable(const LockedTable&) = delete;
  LockedTable& operator=(const LockedTable&) = delete;

  int Count() const { return count_; }
  uint8_t* Entry(int index) const { return entries_ + index * entrySize_; }
  DWORD Key(int index) const;
  // Index of the first entry with this key (key 0 never matches), -1 when there is none.
  int Find(DWORD key) const;

 private:
  HGLOBAL block_;
  uint8_t* entries_;
  size_t entrySize_;
  int count_;
};

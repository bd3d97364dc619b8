/*
 * Lets one set of functions handle five different lists of the preference record. Each row of
 * kTableLists gives the offsets of a list's count, last key and memory block inside DataPrefs, and
 * the field helpers read and write through them. GrowTable and ShrinkTable change a list by one
 * entry, while LockedTable gives access to the entries for as long as it lives. Do not resize a
 * list while a LockedTable on it exists, because its pointer and count are taken once, at
 * construction.
 */
#include "data/settings/table_lists.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/tel_type_table.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

// The arguments name the last key before the count, but the initializer stores the count's offset
// first.
#define TABLE_LIST(table, data, last, count, block, entry, name, time)                             \
  {                                                                                                \
    table, data, static_cast<int>(offsetof(DataPrefs, count)),                                     \
        static_cast<int>(offsetof(DataPrefs, last)), static_cast<int>(offsetof(DataPrefs, block)), \
        sizeof(entry), sizeof(entry::name), static_cast<int>(offsetof(entry, time))                \
  }

const TableList kTableLists[] = {
    TABLE_LIST(101, 1, scheduleCategoryLast, scheduleCategoryCount, scheduleCategories,
               CategoryEntry, name, updateTime),
    TABLE_LIST(102, 2, periodCategoryLast, periodCategoryCount, periodCategories, CategoryEntry,
               name, updateTime),
    TABLE_LIST(103, 3, todoCategoryLast, todoCategoryCount, todoCategories, CategoryEntry, name,
               updateTime),
    TABLE_LIST(104, 11, classLast, classCount, classes, ClassNameRecord, name, updateTime),
    TABLE_LIST(110, 11, telTypeLastKey, telTypeCount, telTypes, TelTypeItem, name, updateTime),
};

#undef TABLE_LIST

// T must have the exact size of the field at the offset; memcpy makes the access valid at any
// alignment.
template <typename T>
T ReadField(const DataPrefs* prefs, int offset) {
  T value;
  memcpy(&value, reinterpret_cast<const uint8_t*>(prefs) + offset, sizeof value);
  return value;
}

template <typename T>
void WriteField(DataPrefs* prefs, int offset, T value) {
  memcpy(reinterpret_cast<uint8_t*>(prefs) + offset, &value, sizeof value);
}

// The telephone-type part of the record, the base of the telephone-type table calls.
void* TelTypePart(DataPrefs* prefs) { return &prefs->addressDivisionFlags; }

// Resizes a movable list to `count` entries; 0 entries give the block back.
bool ResizeBlock(DataPrefs* prefs, const TableList& list, int count) {
  // Works on a copy of the handle, so the record's handle and count are written only after the
  // resize succeeded.
  HGLOBAL block = TableBlock(prefs, list);
  if (!ResizeListBlock(&block, static_cast<size_t>(count), list.entrySize)) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    return false;
  }
  WriteField<HGLOBAL>(prefs, list.blockOffset, block);
  WriteField<uint16_t>(prefs, list.countOffset, static_cast<uint16_t>(count));
  return true;
}

bool ResizeTable(DataPrefs* prefs, const TableList& list, int count) {
  if (list.tableType != kTelTypeTableType) return ResizeBlock(prefs, list, count);
  DWORD result = Alloc_TelTypeTable(TelTypePart(prefs), count);
  if (result != 0) SetFileError(static_cast<int32_t>(result));
  return result == 0;
}

}  // namespace

const TableList* FindTableList(int tableType) {
  for (const TableList& list : kTableLists)
    if (list.tableType == tableType) return &list;
  return nullptr;
}

// Data type 11 stands in two rows, so the telephone-type row is skipped and the class list is
// found.
const TableList* FindGroupList(int dataType) {
  for (const TableList& list : kTableLists)
    if (list.dataType == dataType && list.tableType != kTelTypeTableType) return &list;
  return nullptr;
}

uint16_t TableCount(const DataPrefs* prefs, const TableList& list) {
  return ReadField<uint16_t>(prefs, list.countOffset);
}

DWORD TableLastKey(const DataPrefs* prefs, const TableList& list) {
  return ReadField<DWORD>(prefs, list.lastKeyOffset);
}

void SetTableLastKey(DataPrefs* prefs, const TableList& list, DWORD key) {
  WriteField<DWORD>(prefs, list.lastKeyOffset, key);
}

HGLOBAL TableBlock(const DataPrefs* prefs, const TableList& list) {
  return ReadField<HGLOBAL>(prefs, list.blockOffset);
}

bool GrowTable(DataPrefs* prefs, const TableList& list) {
  int count = TableCount(prefs, list);
  // The count is stored in 16 bits: 65535 + 1 would be written as 0.
  if (count >= 0xFFFF) {
    SetFileError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  return ResizeTable(prefs, list, count + 1);
}

bool ShrinkTable(DataPrefs* prefs, const TableList& list) {
  int count = TableCount(prefs, list);
  return count == 0 || ResizeTable(prefs, list, count - 1);
}

LockedTable::LockedTable(const DataPrefs* prefs, const TableList& list)
    : block_(TableBlock(prefs, list)), entries_(nullptr), entrySize_(list.entrySize), count_(0) {
  if (block_ == 0) return;
  entries_ = static_cast<uint8_t*>(GlobalLock(block_));
  if (entries_ == nullptr) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    // Clearing the handle keeps the destructor from unlocking a block that was never locked.
    block_ = 0;
    return;
  }
  // The smaller number wins: a stored count of 5 with room for 3 entries gives 3, and spare room
  // beyond the count is ignored.
  SIZE_T held = GlobalSize(block_) / entrySize_;
  int count = TableCount(prefs, list);
  count_ = held < static_cast<SIZE_T>(count) ? static_cast<int>(held) : count;
}

LockedTable::~LockedTable() {
  if (block_ != 0) GlobalUnlock(block_);
}

// Relies on each entry type starting with its 4-byte key.
DWORD LockedTable::Key(int index) const {
  DWORD key;
  memcpy(&key, Entry(index), sizeof key);
  return key;
}

int LockedTable::Find(DWORD key) const {
  // Key 0 means no entry, so it is not found even if an entry holds 0.
  if (key == 0) return -1;
  for (int i = 0; i < count_; ++i)
    if (Key(i) == key) return i;
  return -1;
}

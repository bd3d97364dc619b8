/*
 * Reads and replaces the category and person tables, which the data-file preferences keep as
 * global memory blocks beside a 16-bit count. Fields and SetFields turn a kind into its three
 * preference members, so the readers and writers need no code per kind. Reading copies the entries
 * into a vector, so a caller holds no lock afterwards. Storing fills a new block before the old
 * one is freed, so a failed allocation leaves the table as it was.
 */
#include "schedule/view/category_table.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "platform/base/string_functions.h"

namespace {

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The packed fields of one table, copied out and written back by value.
struct TableFields {
  int32_t counter;
  uint16_t count;
  HGLOBAL block;
};

TableFields Fields(const DataPrefs& prefs, int kind) {
  if (kind == 1) return {prefs.scheduleCategoryLast, prefs.scheduleCategoryCount, prefs.scheduleCategories};
  if (kind == 2) return {prefs.periodCategoryLast, prefs.periodCategoryCount, prefs.periodCategories};
  return {prefs.todoCategoryLast, prefs.todoCategoryCount, prefs.todoCategories};
}

void SetFields(DataPrefs* prefs, int kind, const TableFields& fields) {
  if (kind == 1) {
    prefs->scheduleCategoryLast = fields.counter;
    prefs->scheduleCategoryCount = fields.count;
    prefs->scheduleCategories = fields.block;
  } else if (kind == 2) {
    prefs->periodCategoryLast = fields.counter;
    prefs->periodCategoryCount = fields.count;
    prefs->periodCategories = fields.block;
  } else {
    prefs->todoCategoryLast = fields.counter;
    prefs->todoCategoryCount = fields.count;
    prefs->todoCategories = fields.block;
  }
}

// A block of `bytes` holding `data`; 0 for no bytes or when none could be had.
HGLOBAL BlockOf(const void* data, size_t bytes) {
  // GlobalAlloc answers a movable request of zero bytes with a handle to a discarded block, so an
  // empty table is kept as a null handle instead.
  if (bytes == 0) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), data, bytes);
  GlobalUnlock(block);
  return block;
}

}  // namespace

int CategoryRecordType(int kind) {
  return kind == 1 ? kScheduleCategoryType : kind == 2 ? kPeriodCategoryType : kTodoCategoryType;
}

std::vector<CategoryEntry> ReadCategoryTable(int kind) {
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return {};
  const TableFields fields = Fields(*prefs, kind);
  LockedBlock block(fields.block);
  const auto* entries = static_cast<const CategoryEntry*>(block.data());
  if (entries == nullptr) return {};
  // The smaller of the two bounds wins: a count of 10 over a block with room for 8 entries reads
  // 8, a count of 3 over the same block reads 3.
  const size_t n = std::min<size_t>(fields.count, block.size() / sizeof(CategoryEntry));
  return std::vector<CategoryEntry>(entries, entries + n);
}

uint32_t CategoryCounter(int kind) {
  const DataPrefs* prefs = Prefs();
  return prefs != nullptr ? uint32_t(Fields(*prefs, kind).counter) : 0;
}

bool StoreCategoryTable(int kind, const std::vector<CategoryEntry>& entries, uint32_t counter) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return false;
  // The count member has 16 bits, so entries after the first 65535 are not stored.
  const size_t count = std::min<size_t>(entries.size(), UINT16_MAX);
  HGLOBAL block = BlockOf(entries.data(), count * sizeof(CategoryEntry));
  // A null block is a failure only when there was something to store; for an empty table it is the
  // expected result.
  if (count > 0 && block == 0) return false;
  TableFields fields = Fields(*prefs, kind);
  if (fields.block != 0) GlobalFree(fields.block);
  // Counter, count and handle change together, right after the old block is freed, so the
  // preferences are not left with a freed handle.
  SetFields(prefs, kind, {int32_t(counter), uint16_t(count), block});
  return true;
}

std::vector<std::string> ReadPersonTable() {
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return {};
  LockedBlock block(prefs->persons);
  const char* names = static_cast<const char*>(block.data());
  if (names == nullptr) return {};
  const size_t count = std::min<size_t>(prefs->personCount, block.size() / kPersonNameBytes);
  std::vector<std::string> persons;
  for (size_t i = 0; i < count; ++i) {
    const char* name = names + i * kPersonNameBytes;
    // A name that fills its slot has no terminating zero, so the length stops at 32 bytes and does
    // not run into the next slot.
    persons.emplace_back(name, strnlen(name, kPersonNameBytes));
  }
  return persons;
}

bool StorePersonTable(const std::vector<std::string>& names) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return false;
  const size_t count = std::min<size_t>(names.size(), UINT16_MAX);
  std::vector<char> slots(count * kPersonNameBytes, '\0');
  // Slot i starts at byte i * 32 and takes at most 31 bytes and a terminator; the rest stays zero
  // from the vector's fill.
  for (size_t i = 0; i < count; ++i) lstrcpynA(slots.data() + i * kPersonNameBytes, names[i].c_str(), kPersonNameBytes);
  HGLOBAL block = BlockOf(slots.data(), slots.size());
  if (count > 0 && block == 0) return false;
  if (prefs->persons != 0) GlobalFree(prefs->persons);
  prefs->persons = block;
  prefs->personCount = uint16_t(count);
  return true;
}

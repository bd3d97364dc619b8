#include "address/data/category_lookup.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "util/record_change_set.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr DWORD kSerialMask = 0x00FFFFFF;

// One category list of the data-file preferences, copied out of the packed block and put back.
struct CategoryList {
  int32_t last;  // the last serial issued
  uint16_t count;
  HGLOBAL block;
  int16_t type;
};

bool ReadList(const DataPrefs& prefs, int kind, CategoryList* list) {
  switch (kind) {
    case 1: *list = {prefs.scheduleCategoryLast, prefs.scheduleCategoryCount, prefs.scheduleCategories,
                     int16_t(kScheduleCategoryType)};
      return true;
    case 2: *list = {prefs.periodCategoryLast, prefs.periodCategoryCount, prefs.periodCategories,
                     int16_t(kPeriodCategoryType)};
      return true;
    case 3: *list = {prefs.todoCategoryLast, prefs.todoCategoryCount, prefs.todoCategories,
                     int16_t(kTodoCategoryType)};
      return true;
    default: return false;
  }
}

void WriteList(DataPrefs& prefs, int kind, const CategoryList& list) {
  switch (kind) {
    case 1:
      prefs.scheduleCategoryLast = list.last;
      prefs.scheduleCategoryCount = list.count;
      prefs.scheduleCategories = list.block;
      break;
    case 2:
      prefs.periodCategoryLast = list.last;
      prefs.periodCategoryCount = list.count;
      prefs.periodCategories = list.block;
      break;
    default:
      prefs.todoCategoryLast = list.last;
      prefs.todoCategoryCount = list.count;
      prefs.todoCategories = list.block;
      break;
  }
}

}  // namespace

DWORD GetServerOfDivision(DWORD division) {
  if (division <= 2 || division == 0xFFFFFF) return 0;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return 0;
  for (const DivisionInf& group : GroupTable(*prefs))
    if (group.key == division) return group.state == 0 ? group.serverNumber : 0;
  return 0;
}

namespace {

DWORD FindOrMakeCategory(RecordChangeSet* changes, int kind, DWORD division, const char* name) {
  DataPrefs* prefs = CurrentDataPrefs();
  CategoryList list{};
  if (prefs == nullptr || name == nullptr || !ReadList(*prefs, kind, &list)) return 0;
  const DWORD server = GetServerOfDivision(division) & 0xFF;
  const uint16_t count = list.count;
  // The block is the data file's: never read past what it holds.
  if (list.block != 0 && GlobalSize(list.block) < size_t(count) * sizeof(CategoryEntry)) return 0;
  DWORD highestOfSet = 0;
  if (count > 0 && list.block != 0) {
    LockedBlock<const CategoryEntry> entries(list.block, count);
    if (entries.data() == nullptr) return 0;
    for (const CategoryEntry& entry : entries) {
      if ((entry.key >> 24) != server) continue;
      if (std::strncmp(entry.name, name, sizeof entry.name) == 0) return entry.key;
      highestOfSet = std::max(highestOfSet, entry.key & kSerialMask);
    }
  }
  CategoryEntry entry{};
  std::strncpy(entry.name, name, sizeof entry.name - 1);
  if (server != 0) {
    // Every category of a server's set has a serial of its own in that set.
    entry.key = (server << 24) | ((highestOfSet + 1) & kSerialMask);
  } else {
    // The counter holds the last serial issued.
    entry.key = DWORD(list.last + 1) & kSerialMask;
  }
  const size_t size = (size_t(count) + 1) * sizeof(CategoryEntry);
  HGLOBAL grown = list.block != 0 ? GlobalReAlloc(list.block, size, GMEM_MOVEABLE | GMEM_ZEROINIT)
                                  : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  {
    LockedBlock<CategoryEntry> entries(grown);
    if (entries.data() == nullptr) return 0;
    entries[count] = entry;
  }
  list.block = grown;
  list.count = uint16_t(count + 1);
  WriteList(*prefs, kind, list);
  // A category lives in the list; its write only keeps the file's books.
  if (WriteDBRecord(list.type, &entry, sizeof entry) != 1) {
    // Nothing of a category that is not in the file stays in the list.
    list.count = count;
    WriteList(*prefs, kind, list);
    return 0;
  }
  const int32_t lastBefore = list.last;
  if (server == 0) list.last = int32_t(entry.key);
  WriteList(*prefs, kind, list);
  if (changes != nullptr) {
    changes->OnTakeBack([kind, count, lastBefore] {
      DataPrefs* now = CurrentDataPrefs();
      CategoryList taken{};
      if (now == nullptr || !ReadList(*now, kind, &taken) || taken.count != count + 1) return;
      taken.count = count;
      taken.last = lastBefore;
      WriteList(*now, kind, taken);
    });
  }
  return entry.key;
}

}  // namespace

DWORD FindCategoryKeyByName(int kind, DWORD division, const char* name) {
  return FindOrMakeCategory(nullptr, kind, division, name);
}

DWORD FindCategoryKeyByName(RecordChangeSet& changes, int kind, DWORD division, const char* name) {
  return FindOrMakeCategory(&changes, kind, division, name);
}

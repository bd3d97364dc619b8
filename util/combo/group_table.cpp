#include "util/combo/group_table.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"

std::vector<ListedGroup> ListedGroups(const void* dataPrefs) {
  std::vector<ListedGroup> groups;
  if (dataPrefs == nullptr) return groups;
  const auto* prefs = static_cast<const BYTE*>(dataPrefs);
  WORD count;
  HGLOBAL table;
  std::memcpy(&count, prefs + kDataPrefsGroupCount, sizeof count);
  std::memcpy(&table, prefs + kDataPrefsGroupTable, sizeof table);
  if (count == 0 || table == 0) return groups;
  const BYTE* entries = static_cast<const BYTE*>(GlobalLock(table));
  if (entries == nullptr) return groups;
  size_t whole = std::min<size_t>(count, GlobalSize(table) / sizeof(DivisionInf));
  for (size_t i = 0; i < whole; ++i) {
    DivisionInf entry;
    std::memcpy(&entry, entries + i * sizeof entry, sizeof entry);
    if (entry.deleted != 0 || entry.selected == 0) continue;
    groups.push_back({entry.id, std::string(entry.name, strnlen(entry.name, sizeof entry.name))});
  }
  GlobalUnlock(table);
  return groups;
}

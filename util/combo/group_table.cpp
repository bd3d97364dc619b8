/*
 * Copies the listed groups out of the division table, holding its global block locked only while
 * reading. The result owns its strings and stays valid after the unlock.
 */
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
  // Copied bytewise, so the preferences and the table entries need no particular alignment.
  std::memcpy(&count, prefs + offsetof(DataPrefs, divisionCount), sizeof count);
  std::memcpy(&table, prefs + offsetof(DataPrefs, divisions), sizeof table);
  if (count == 0 || table == 0) return groups;
  const BYTE* entries = static_cast<const BYTE*>(GlobalLock(table));
  if (entries == nullptr) return groups;
  // The smaller of the stored count and what the block can hold: a count of 5 in a 300-byte block
  // reads 3 entries of 90 bytes.
  size_t whole = std::min<size_t>(count, GlobalSize(table) / sizeof(DivisionInf));
  for (size_t i = 0; i < whole; ++i) {
    DivisionInf entry;
    std::memcpy(&entry, entries + i * sizeof entry, sizeof entry);
    // The combo box lists the entries in use (state 0) whose flag byte at 76 is set.
    if (entry.state != 0 || entry.onServer == 0) continue;
    groups.push_back({static_cast<LONG>(entry.key),
                      std::string(entry.name, strnlen(entry.name, sizeof entry.name))});
  }
  GlobalUnlock(table);
  return groups;
}

/*
 * Copies the group table out of its movable block, so that callers work on their own vector with
 * the block already unlocked. GroupsInUse filters that copy, and GroupNeedsPassword searches the
 * filtered one.
 */
#include "main/group_table.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"

namespace {

constexpr size_t kPasswordWord = 58;  // the update password is set
constexpr size_t kReleased = 77;      // the password was given for this data file

}  // namespace

std::vector<DivisionInf> GroupTableEntries(const DataPrefs* dataPrefs) {
  std::vector<DivisionInf> entries;
  if (dataPrefs == nullptr) return entries;
  uint16_t count = dataPrefs->divisionCount;
  HGLOBAL table = dataPrefs->divisions;
  if (count == 0 || table == 0) return entries;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(table));
  if (bytes == nullptr) return entries;
  // A count larger than the block is cut: count 5 with a block of 200 bytes gives 200 / 90 = 2
  // entries.
  size_t whole = std::min<size_t>(count, GlobalSize(table) / sizeof(DivisionInf));
  entries.resize(whole);
  std::memcpy(entries.data(), bytes, whole * sizeof(DivisionInf));
  GlobalUnlock(table);
  return entries;
}

std::vector<DivisionInf> GroupsInUse(const DataPrefs* dataPrefs) {
  std::vector<DivisionInf> entries = GroupTableEntries(dataPrefs);
  std::erase_if(entries, [](const DivisionInf& e) { return e.state != 0; });
  return entries;
}

bool GroupNeedsPassword(const DataPrefs* dataPrefs, int32_t groupId) {
  if (groupId >= 0 && groupId <= 2) return false;
  for (const DivisionInf& entry : GroupsInUse(dataPrefs)) {
    if (int32_t(entry.key) != groupId) continue;
    const auto* bytes = reinterpret_cast<const BYTE*>(&entry);
    uint16_t password;
    std::memcpy(&password, bytes + kPasswordWord, sizeof password);
    // The search goes on past an entry that is not locked, so a later one with the same id can
    // still require the password.
    if (password != 0 && bytes[kReleased] == 0) return true;
  }
  return false;
}

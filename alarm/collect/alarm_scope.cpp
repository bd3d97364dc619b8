/*
 * Decides whether an entry's division is wanted, from bits of a scope word and, above division 2,
 * a byte table filled from raw group entries.
 */
#include "alarm/collect/alarm_scope.h"

#include <cstring>

namespace {

constexpr size_t kGroupEntrySize = 90;
constexpr size_t kGroupNumberAt = 0;
constexpr size_t kDeletedAt = 12;
constexpr size_t kShownAt = 76;
constexpr uint16_t kDeletedGroup = 1;

}  // namespace

bool AlarmScope::Passes(uint32_t division, uint16_t word, bool everyDivision) const {
  if (division == 0) return everyDivision;
  if (division == 1) return (word & kScopePersonal) != 0;
  if (division == 2) return (word & kScopeCompany) != 0;
  // The size test makes a group without an entry fail, and a byte other than 1 fails too.
  return (word & kScopeGroups) != 0 && division < groups.size() && groups[division] == 1;
}

void AlarmScope::SetGroups(const void* data, size_t size) {
  groups.clear();
  if (data == nullptr) return;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The count is a 16-bit number, as the main program sends it.
  size_t count = size / kGroupEntrySize;
  if (count > 0xFFFF) count = 0xFFFF;
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* entry = bytes + i * kGroupEntrySize;
    uint16_t deleted;
    uint32_t group;
    // The fields are copied out because entries in a byte block need not be aligned.
    std::memcpy(&deleted, entry + kDeletedAt, sizeof deleted);
    std::memcpy(&group, entry + kGroupNumberAt, sizeof group);
    if (deleted == kDeletedGroup || group > kMaxAlarmGroup) continue;
    // Group 5 in an empty table makes six bytes, with 0 to 4 unwanted until their entries come.
    if (groups.size() <= group) groups.resize(size_t(group) + 1, 0);
    groups[group] = entry[kShownAt];
  }
}

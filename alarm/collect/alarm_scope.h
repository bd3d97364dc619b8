// Which divisions' alarms the user wants: the two scope words of the data-file preferences
// (or of the main program's group notice) and the group alarm table, one byte per group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bits of a scope word.
inline constexpr uint16_t kScopePersonal = 0x0001;  // division 1
inline constexpr uint16_t kScopeCompany = 0x0010;   // division 2
inline constexpr uint16_t kScopeGroups = 0x0100;    // divisions above 2 whose group byte is 1

// The largest group number the table keeps a byte for: a notice naming a higher one is
// foreign input the table does not grow for.
inline constexpr uint32_t kMaxAlarmGroup = 0xFFFF;

struct AlarmScope {
  uint16_t scheduleWord = 0;  // schedules, period schedules and holidays
  uint16_t todoWord = 0;
  std::vector<uint8_t> groups;  // indexed by group number; 1: the group's alarms are wanted

  // Whether an entry of `division` passes `word`. Division 0 (every division) passes only
  // where a Part of the collection says so: `everyDivision`.
  bool Passes(uint32_t division, uint16_t word, bool everyDivision = false) const;
  // Replaces the group table by the 90-byte group entries of `data` (whole entries only): an
  // entry not marked deleted stores its shown byte at its group number; a number above
  // kMaxAlarmGroup is skipped.
  void SetGroups(const void* data, size_t size);
};

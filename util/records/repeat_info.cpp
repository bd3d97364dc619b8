/*
 * Copies a repeat rule between the form being edited and a stored master. On loading, the dates
 * come from the entries found for the master, not from expanding the rule again.
 */
#include "util/records/repeat_info.h"

#include <cstring>

#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/stored_entry.h"

void RepeatInfo::LoadFromRecord(const RepeatRecord& master) {
  noRepeat = 0;
  repeatOn = TRUE;
  kind = master.repeatKind;
  interval = master.interval;
  rangeStart = master.rangeStart;
  rangeEnd = master.rangeEnd;
  // Kind 5 has no slot in `rules`, so the check keeps the index inside the array; the slots of the
  // other kinds keep what they held.
  if (kind < kRuleKindCount) std::memcpy(&rules[kind], master.rule, sizeof(RepeatRule));
  dates.clear();
  for (const StoredEntry& entry : FindOccurrences(master))
    dates.push_back(entry.firstDate());
}

void RepeatInfo::StoreInRecord(RepeatRecord* master) const {
  master->rangeStart = rangeStart;
  master->rangeEnd = rangeEnd;
  master->repeatKind = kind;
  master->interval = interval;
  if (kind < kRuleKindCount) std::memcpy(master->rule, &rules[kind], sizeof(RepeatRule));
}

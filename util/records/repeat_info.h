// The repeat rule an entry dialog edits, and the dates it expands into: the dates of the
// entries a repeating entry is stored as.
#pragma once

#include <vector>

#include "platform/base/types.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"

class CHolidayData;
class WorkingDays;

// The first and last day any entry of the module may have.
inline constexpr RecordDate kFirstEntryDate = {1988, 1, 1};
inline constexpr RecordDate kLastEntryDate = {2031, 12, 31};

struct VRN_SHARED RepeatInfo {
  int32_t noRepeat = 1;
  BOOL repeatOn = FALSE;
  uint16_t kind = kRepeatDaily;
  uint16_t interval = 1;
  RecordDate rangeStart{0, 0, 0};
  RecordDate rangeEnd{0, 0, 0};
  // The occurrence dates, in the order found, each once.
  std::vector<RecordDate> dates;
  // The area of each kind with one (0 to 4), as its page last wrote it.
  RepeatRule rules[kRuleKindCount] = {};
  int32_t reserved = 0;
  BOOL dailyToDoAllowed = FALSE;

  // Takes the rule of a stored master, and the dates of the entries that belong to it now.
  void LoadFromRecord(const RepeatRecord& master);
  // Puts the range, the kind, the interval and (kinds 0 to 4) the kind's area into a master.
  void StoreInRecord(RepeatRecord* master) const;

  // Expands a rule from `start` to `end` into the dates, with the days off and holidays of
  // `holidays` for `division` as the rule's handling says. On success the info takes the rule
  // (range, kind, interval and area) and is on; false with no date when no day of the range
  // matches.
  bool Expand(const RecordDate& start, const RecordDate& end, uint16_t kind, uint16_t interval, const RepeatRule& rule,
              DWORD division, CHolidayData& holidays);
  // The same with the days off and holidays of `days`, which keeps what it marked for the next
  // expansion: many rules expand with one.
  bool Expand(const RecordDate& start, const RecordDate& end, uint16_t kind, uint16_t interval, const RepeatRule& rule,
              WorkingDays& days);
};

// The warning of the schedule page about other entries of a day whose time overlaps the new
// entry's: spans that only touch (one ends when the other starts) do not overlap.
#pragma once

#include "data/core/rec_key.h"
#include "platform/afx/cstring.h"
#include "util/records/stored_entry.h"

struct OverlapQuery {
  RecordDate day;
  RecordTime start;
  RecordTime end;
  // The schedule being changed, not to be warned about; empty for a new one.
  const StoredEntry* edited = nullptr;
  // The master whose occurrences are being rewritten; unset for none.
  RecKey master{{0, 0}};
};

// One line "2000.12.5 09:30～10:30 の 会議 と\r\n" per overlapping schedule of the day, in the
// order the data library finds them; empty when none overlaps.
CString FindOverlaps(const OverlapQuery& query);

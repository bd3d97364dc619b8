// What a day's heading shows besides its date: whether it is a holiday (the year's holiday
// masks with the rule days of the shown divisions), the names of the holiday rules that fall
// on it, each after a blank, and its stamps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/stamp_records.h"

struct DayMarks {
  bool holiday = false;
  CString names;
  StampEntry stamps[kStampSlots] = {};
};

// The marks of `count` consecutive days from `first` (local midnights).
std::vector<DayMarks> ReadDayMarks(CTime first, int count);
// The local midnight `days` days after `date`'s day.
CTime AddDays(CTime date, int days);

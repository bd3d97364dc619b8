// The dates of the month screen: the display month that starts on the month start day, the
// half-month steps, the first of the 42 cells on the week start day, which cells lie outside
// the display month and whether five or six weeks are shown.
#pragma once

#include "platform/afx/afx.h"

struct MonthGrid {
  CTime periodStart;  // day s of the base month
  CTime anchor;       // first day of the display month shown in the title
  CTime firstCell;
  int visibleCells = 35;
  CTime endDay;       // last day of the display month that starts at the anchor
  bool Outside(CTime cell) const;
};

// `base` gives the year and month; `half` is the half-month state (-1, 0, 1); `anchor` the
// anchor kept during a half-month state; `monthStart` 1..31 (others count as 1); `weekStart`
// 0 Sunday .. 6 Saturday.
MonthGrid ComputeMonthGrid(CTime base, int half, CTime anchor, int monthStart, int weekStart);
// The month start day of the preferences (1 when unset or out of range).
int MonthStartDay();
// `date` moved by `months`, its day kept where the target month has it, else its last day.
CTime AddMonths(CTime date, int months);

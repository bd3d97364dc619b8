// The time span a new entry is offered: the clock brought up to the next half hour, half an
// hour long, never running into the next day.
#pragma once

#include "platform/afx/ctime.h"

// `time` with minutes above 30 brought to the next full hour, 1 to 30 to the half hour, a full
// hour as it is (seconds dropped).
CTime RoundUpToHalfHour(const CTime& time);

// Settles the span the entry dialog is given: a start or end before 1988 counts as none; with
// none, or for a new entry whose start equals its end, the start becomes the given day at the
// rounded time of `now` and the end half an hour later. A start at 23:30, or one that the
// rounding carried past midnight, gives 23:30 to 23:59 of the day.
void SettleEntrySpan(const CTime& now, bool isNew, CTime* start, CTime* end);

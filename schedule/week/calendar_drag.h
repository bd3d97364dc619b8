// The arithmetic of the mouse over the cells of a week or month view: what lies under a point
// (a day, a bar, a bar's start or end edge) and the days a drag from a press to the pointer
// covers.
#pragma once

#include <functional>

#include "platform/ui/ui_types.h"

enum CalendarHitKind { kHitOutside = -2, kHitDay = 0, kHitBar = 1, kHitBarStart = 10, kHitBarEnd = 11 };

// Days as offsets from the first cell's date (a bar may begin before it or end after the last).
struct DaySpan {
  int first = 0;
  int last = 0;
};

// The cells as the view lays them out: consecutive days from the first cell.
struct CalendarLayout {
  int cells = 0;
  const RECT* rects = nullptr;
  int barTop = 0;     // from a cell's top to its first bar row
  int rowHeight = 1;
  int rows = 0;       // bar rows shown
};

struct CalendarHit {
  int kind = kHitOutside;
  int cell = -1;
  int row = -1;
  DaySpan bar;  // the bar's days, for the bar kinds
};

// The days of the bar in a row of a cell; false when the row holds none.
using BarSpanOf = std::function<bool(int cell, int row, DaySpan* span)>;

// What lies under `point`: a bar's start edge is its first cell's left edge exactly, its end
// edge its last cell's right edge − 1; any other point of a bar row with a bar is the bar.
CalendarHit HitTestCalendar(const CalendarLayout& layout, POINT point, const BarSpanOf& barAt);
// The cell under `point`, -1 when none.
int CellAt(const CalendarLayout& layout, POINT point);
// The days a drag of `kind` shows with the pointer over day `pointer` after a press on day
// `press`: the days between them, the bar shifted by the pointer's offset, or the bar's start
// (end) moved to the pointer but never past its end (before its start).
DaySpan DraggedSpan(int kind, int press, int pointer, DaySpan bar);

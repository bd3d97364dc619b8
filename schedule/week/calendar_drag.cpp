/*
 * Finds what a point over the calendar cells hits and works out the days a drag covers. The kind
 * that HitTestCalendar reports selects the rule in DraggedSpan, and both count days as offsets
 * from the first cell.
 */
#include "schedule/week/calendar_drag.h"

#include <algorithm>

int CellAt(const CalendarLayout& layout, POINT point) {
  for (int cell = 0; cell < layout.cells; ++cell) {
    const RECT& r = layout.rects[cell];
    if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) return cell;
  }
  return -1;
}

CalendarHit HitTestCalendar(const CalendarLayout& layout, POINT point, const BarSpanOf& barAt) {
  CalendarHit hit;
  hit.cell = CellAt(layout, point);
  if (hit.cell < 0) return hit;
  hit.kind = kHitDay;
  const RECT& cell = layout.rects[hit.cell];
  int offset = point.y - cell.top - layout.barTop;
  // The sign is tested before dividing because division rounds toward zero: -5 / 16 is 0 and would
  // hit the first bar row.
  if (offset < 0 || layout.rowHeight <= 0) return hit;
  int row = offset / layout.rowHeight;
  DaySpan span;
  if (row >= layout.rows || !barAt(hit.cell, row, &span)) return hit;
  hit.row = row;
  hit.bar = span;
  hit.kind = kHitBar;
  if (span.first == hit.cell && point.x == cell.left) hit.kind = kHitBarStart;
  if (span.last == hit.cell && point.x == cell.right - 1) hit.kind = kHitBarEnd;
  return hit;
}

DaySpan DraggedSpan(int kind, int press, int pointer, DaySpan bar) {
  switch (kind) {
    // A bar over days 3 to 5 pressed on 4 and dragged to 6 becomes 5 to 7; its start edge dragged
    // to 8 stops at 5.
    case kHitBar: return {bar.first + pointer - press, bar.last + pointer - press};
    case kHitBarStart: return {std::min(pointer, bar.last), bar.last};
    case kHitBarEnd: return {bar.first, std::max(pointer, bar.first)};
    default: return {std::min(press, pointer), std::max(press, pointer)};
  }
}

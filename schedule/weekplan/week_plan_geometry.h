// The arithmetic the three panes of the week planner share: the week of a date from the first
// weekday, and the day columns right of the hour ruler, so that the header, the time grid and
// the period pane line up. Kept apart from the windows so that any pane size gives a sound
// answer.
#pragma once

#include "platform/afx/ctime.h"
#include "platform/ui/ui_types.h"

inline constexpr int kWeekDays = 7;

// The first day of the week holding `date`, at midnight; `firstWeekday` 0 Sunday .. 6 Saturday
// (other values are taken modulo 7).
CTime WeekStartOf(CTime date, int firstWeekday);

// The ruler width of the panes: the larger of 30 and the scroll bar's width.
int WeekPlanRulerWidth();

class WeekPlanColumns {
 public:
  // Columns of a pane `width` wide with the ruler `ruler` wide; `ownScrollBar` for the time
  // grid, whose scroll bar lies outside its client area, where the others leave room for it.
  WeekPlanColumns(int width, int ruler, bool ownScrollBar);
  int Width() const { return m_width; }
  // Day column i (0..6) from top to bottom; its right edge is the column's dividing line.
  RECT Day(int day, int top, int bottom) const;
  // The day whose column holds x; -1 left of the columns or right of the last.
  int DayAt(int x) const;

 private:
  int m_ruler;
  int m_width;  // 0 when there is no room
};

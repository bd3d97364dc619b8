// The week planner in the week panel: its three panes made as the panel's controls 1014, 1022
// and 1023 and laid out under the title band, the captions on top, the time grid down to the
// splitter band and the period pane below it. The planner's view command shows them in place
// of the week schedule view (control 1013), the week view command hides them again.
#pragma once

#include "schedule/weekplan/week_plan_header.h"
#include "schedule/weekplan/week_plan_period_pane.h"
#include "schedule/weekplan/week_plan_time_grid.h"

class CWeekPlanner {
 public:
  // Makes the panes inside `panel`, hidden until the planner is shown.
  void Create(CWnd* panel);
  // Places the panes in a panel of that client size, the split from the preferences.
  void LayOut(int cx, int cy);

  // Whether the planner shows in place of the week schedule view.
  bool IsShown() const;
  // The split from the preferences: the time grid's share of the room below the captions.
  int SplitPercent() const;

  CWeekPlanHeader& Header() { return m_header; }
  CWeekPlanTimeGrid& Grid() { return m_grid; }
  CWeekPlanPeriodPane& Periods() { return m_periods; }

 private:
  CWeekPlanPeriodPane m_periods;
  CWeekPlanHeader m_header;
  CWeekPlanTimeGrid m_grid;
};

// The splitter band between the time grid and the period pane: its top and bottom in a panel
// `height` high with the split at `percent` of the room below the captions (0..100; others are
// taken as their nearest end).
struct SplitBand {
  int top;
  int bottom;
};
SplitBand WeekPlanSplit(int height, int percent);
// The split a drag of the band to `y` sets in a panel `height` high: the share of the room
// below the captions above y, 0..100; 0 when there is no room.
int WeekPlanSplitPercent(int y, int height);

// The year planner's limits on the navigation commands: its months never leave January 1988
// to December 2031, whatever the current date is.
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/year/plan_months.h"

bool CMainWnd::YearPlannerRefuses(UINT command) {
  const void* prefs = GetDataPrefsPtr();
  if (ReadPrefs(prefs, screen_prefs::kActiveFunction) != kScheduleFunction ||
      ReadPrefs(prefs, screen_prefs::kScheduleView) != 3) {
    return false;
  }
  const PlanMonth& first = m_yearPanel.Planner().Months()[0];
  if (first.year == 0) return false;
  switch (command) {
    case kPreviousMonth:
    case kPreviousYear:
    case kMonthsBackCommand: return !PlanCanMoveBack(first.year, first.month);
    case kNextMonth:
    case kNextYear:
    case kMonthsForwardCommand:
      return !PlanCanMoveOn(first.year, first.month, MonthsOfChoice(ReadPrefs(prefs, screen_prefs::kYearMonthCount)));
    default: return false;
  }
}

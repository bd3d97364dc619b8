// Date navigation: the commands that move the module's current date by a day, a week, a month
// or a year, never out of 1988 to 2031.
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"

namespace {

constexpr UINT kScheduleViewCommands[] = {kDayView,         kWeekView,         kMonthView,      kYearPlannerView,
                                          kYearCalendarView, kDayPlannerView, kWeekPlannerView};
constexpr UINT kToDoViewCommands[] = {kToDoCurrentView, kToDoUnfinishedView, kToDoFinishedView, kToDoOverdueView,
                                      kToDoAllView};

// The date a navigation command moves to; FALSE when it moves nowhere.
BOOL NavigatedDate(UINT command, CTime from, CTime* to) {
  int year = from.GetYear();
  int month = from.GetMonth();
  int day = from.GetDay();
  auto monthStep = [&](int step) {
    month += step;
    if (month > 12) month = 1, ++year;
    if (month < 1) month = 12, --year;
    if (year < 1 || year > 9999) return false;
    day = std::min(day, DaysInMonth(year, month));
    return true;
  };
  switch (command) {
    case kNextDay: day += 1; break;
    case kPreviousDay: day -= 1; break;
    case kNextWeek: day += 7; break;
    case kPreviousWeek: day -= 7; break;
    case kNextMonth:
      if (!monthStep(1)) return FALSE;
      break;
    case kPreviousMonth:
      if (!monthStep(-1)) return FALSE;
      break;
    // 29 February of a year without one becomes 1 March: the day is counted on.
    case kNextYear: year += 1; break;
    case kPreviousYear: year -= 1; break;
    case kTodayCommand: *to = Today(); return TRUE;
    default: return FALSE;
  }
  *to = DayStart(year, month, day);
  return TRUE;
}

}  // namespace

UINT ScheduleViewCommand(unsigned view) {
  return view < std::size(kScheduleViewCommands) ? kScheduleViewCommands[view] : kScheduleViewCommands[0];
}

UINT ToDoViewCommand(unsigned view) {
  return view < std::size(kToDoViewCommands) ? kToDoViewCommands[view] : kToDoViewCommands[0];
}

void CMainWnd::OnNavigate(UINT command) {
  if ((command == kNextYear || command == kPreviousYear) && MoveToDoTableYear(command)) return;
  if (YearPlannerRefuses(command)) return;
  CTime date;
  if (!NavigatedDate(command, SchedApp().GetCurrentDate(), &date) || !IsScheduleYear(date.GetYear())) return;
  CWaitCursor wait;
  SchedApp().SetCurrentDate(date);
  BroadcastToPanel(m_currentPanel, command);
}

void CMainWnd::OnPanelMove(UINT command) {
  const void* prefs = GetDataPrefsPtr();
  bool byMonths = command == kMonthsBackCommand || command == kMonthsForwardCommand;
  // One month shown: the month step has nothing to move by.
  if (byMonths && ReadPrefs(prefs, screen_prefs::kYearMonthCount) == 1) return;
  if (!IsScheduleYear(SchedApp().GetCurrentDate().GetYear()) || YearPlannerRefuses(command)) return;
  CWaitCursor wait;
  BroadcastToPanel(m_currentPanel, command);
}

void CMainWnd::OnUpdatePanelMove(CCmdUI* ui) {
  const void* prefs = GetDataPrefsPtr();
  int view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  bool byMonths = ui->m_nID == kMonthsBackCommand || ui->m_nID == kMonthsForwardCommand;
  ui->Enable(byMonths ? view == 3 && ReadPrefs(prefs, screen_prefs::kYearMonthCount) != 1 : view == 2);
}

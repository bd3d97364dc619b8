// The frame's entry commands: a new schedule, period schedule or to-do, and the change of the
// selected entry, all in the entry dialog, which saves and refreshes the screens itself.
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/day/day_lists.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"

namespace {

// Schedule views of the year screens, and the year planner's summary format.
constexpr int kYearPlannerScreen = 3;
constexpr int kYearCalendarScreen = 4;
constexpr int kYearSummaryFormat = 2;

// The window a command came from, else the focused one.
HWND CommandWindow(LPARAM lParam) { return ::IsWindow(HWND(lParam)) ? HWND(lParam) : ::GetFocus(); }

// The data file's key counters of to-dos and of repeat masters: a record made gets the next.
struct KeyCounters {
  int32_t toDo;
  int32_t master;
};

KeyCounters ReadKeyCounters() {
  const void* prefs = GetDataPrefsPtr();
  return {ReadPrefs(prefs, screen_prefs::kToDoKeyCounter), ReadPrefs(prefs, screen_prefs::kRepeatKeyCounter)};
}

// Selects the lines of the to-dos and masters a change made: those whose key serial is a
// counter that moved ("R" lines stand for masters).
void SelectCreatedLines(CWnd* list, KeyCounters before, KeyCounters after) {
  if (before.toDo == after.toDo && before.master == after.master) return;
  const int count = int(list->SendMessage(LB_GETCOUNT));
  for (int line = 0; line < count; ++line) {
    const std::string text = LineText(list, line);
    HGLOBAL record = LineRecord(list, line);
    if (LineRecordType(text) == 0 || record == 0) continue;
    const bool master = text.back() == 'R';
    const int32_t was = master ? before.master : before.toDo;
    const int32_t now = master ? after.master : after.toDo;
    if (was != now && int32_t(KeyOfBlock(record).word[1]) == now) SelectLine(list, line, true);
  }
}

}  // namespace

void CMainWnd::OnEntryNew() {
  const CTime today = SchedApp().GetCurrentDate();
  const HWND window = CommandWindow(m_lastLParam);
  const void* prefs = GetDataPrefsPtr();
  const int view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  if (view == kYearPlannerScreen || view == kYearCalendarScreen) {
    // The year screens enter period schedules, but for a window of a week or month view.
    auto inside = [window](CWnd& view) {
      return ::IsWindow(view.m_hWnd) && window != 0 && (window == view.m_hWnd || ::IsChild(view.m_hWnd, window));
    };
    if (inside(m_weekPanel.View()) || inside(m_weekPanel.Planner().Periods()) || inside(m_monthPanel.View())) {
      RunScheduleEntryDialog(kScheduleType, 0, today);
      return;
    }
    CTime last = today;
    // The summary offers the rest of the week, or of the month from its 22nd on.
    if (view == kYearPlannerScreen && ReadPrefs(prefs, screen_prefs::kYearPlannerFormat) == kYearSummaryFormat) {
      last = today.GetDay() < 22 ? today + CTimeSpan(6, 0, 0, 0)
                                   : CTime(today.GetYear(), today.GetMonth(), DaysInMonth(today.GetYear(), today.GetMonth()), 0, 0, 0);
    }
    RunScheduleEntryDialog(kPeriodScheduleType, 0, today, 0, FALSE, last);
    return;
  }
  // The day screen's period and to-do lists make entries of their own kind.
  int type = kScheduleType;
  if (CWnd* list = GetSelectionList(window)) {
    const int id = ::GetDlgCtrlID(list->m_hWnd);
    if (id == int(IDC_DAY_PERIODS)) type = kPeriodScheduleType;
    else if (id == int(IDC_DAY_TODOS)) type = kTodoType;
  }
  RunScheduleEntryDialog(type, 0, today);
}

void CMainWnd::OnToDoNew() { RunScheduleEntryDialog(kTodoType, 0, CTime::GetCurrentTime()); }

void CMainWnd::OnEntryChange() {
  CWnd* list = GetSelectionList(CommandWindow(m_lastLParam));
  if (list == nullptr) return;
  const std::vector<int> lines = SelectedLines(list);
  if (lines.size() != 1) return;
  const int16_t type = LineRecordType(LineText(list, lines.front()));
  HGLOBAL record = LineRecord(list, lines.front());
  if (type == 0 || record == 0) return;
  // The screens reload when the dialog saves: it works on a copy of the line's record.
  HGLOBAL copy = ReadRecordBlock(type, KeyOfBlock(record));
  if (copy == 0) return;
  const KeyCounters before = ReadKeyCounters();
  const INT_PTR result = RunScheduleEntryDialog(type, copy, SchedApp().GetCurrentDate());
  GlobalFree(copy);
  if (LOWORD(m_lastWParam) == kToDoChangeCommand && result != IDCANCEL && ::IsWindow(list->m_hWnd)) {
    SelectCreatedLines(list, before, ReadKeyCounters());
  }
}

// The frame's entry commands: a new schedule, period schedule or to-do, and the change of the
// selected entry, all in the entry dialog, which saves and refreshes the screens itself.
#include "platform/base/global_memory.h"
#include "schedule/day/day_lists.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"

namespace {

// The window a command came from, else the focused one.
HWND CommandWindow(LPARAM lParam) { return ::IsWindow(HWND(lParam)) ? HWND(lParam) : ::GetFocus(); }

}  // namespace

void CMainWnd::OnEntryNew() {
  // The day screen's period and to-do lists make entries of their own kind.
  int type = kScheduleType;
  if (CWnd* list = GetSelectionList(CommandWindow(m_lastLParam))) {
    const int id = ::GetDlgCtrlID(list->m_hWnd);
    if (id == int(IDC_DAY_PERIODS)) type = kPeriodScheduleType;
    else if (id == int(IDC_DAY_TODOS)) type = kTodoType;
  }
  RunScheduleEntryDialog(type, 0, SchedApp().GetCurrentDate());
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
  RunScheduleEntryDialog(type, copy, SchedApp().GetCurrentDate());
  GlobalFree(copy);
}

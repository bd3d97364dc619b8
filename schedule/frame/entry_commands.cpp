// The frame's entry commands: a new schedule, period schedule or to-do, and the change of the
// selected entry, all in the entry dialog, which saves and refreshes the screens itself.
#include "platform/base/global_memory.h"
#include "schedule/day/day_lists.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"

namespace {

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
  const KeyCounters before = ReadKeyCounters();
  const INT_PTR result = RunScheduleEntryDialog(type, copy, SchedApp().GetCurrentDate());
  GlobalFree(copy);
  if (LOWORD(m_lastWParam) == kToDoChangeCommand && result != IDCANCEL && ::IsWindow(list->m_hWnd)) {
    SelectCreatedLines(list, before, ReadKeyCounters());
  }
}

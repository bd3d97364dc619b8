// The frame's alarm commands: the alarm settings of the selected entry of the schedule screens
// and of the to-do panel.
#include "schedule/alarm/entry_alarm.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"

void CMainWnd::OnEntryAlarm(UINT command) {
  CWnd* list = GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0);
  const std::vector<int> lines = SelectedLines(list);
  if (lines.size() != 1) return;
  const int line = lines.front();
  const int16_t type = LineRecordType(LineText(list, line));
  HGLOBAL record = LineRecord(list, line);
  if (type == 0 || record == 0) return;
  const int changed = EditEntryAlarm(this, type, KeyOfBlock(record));
  if (changed == 0) return;
  SchedApp().FreeBuffers();
  // The to-do panel lets its line go; the schedule screens keep theirs selected once reloaded.
  const bool toDoPanel = command == ID_TODO_ALARM;
  if (toDoPanel) SelectLine(list, line, false);
  BroadcastRecordsChanged();
  if (!toDoPanel && ::IsWindow(list->m_hWnd)) SelectLine(list, line, true);
  UpdateAlarm(toDoPanel ? kToDosChanged : WPARAM(changed));
}

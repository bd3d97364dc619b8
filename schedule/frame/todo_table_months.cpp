// The month the to-do table shows: moved by the table's month commands, and by the year
// commands while the to-do screen is up, always within 1988 to 2031; the module's current date
// stays where it is.
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"

void CMainWnd::MoveToDoTableMonth(int year, int month) {
  if (month < 1) month = 12, --year;
  if (month > 12) month = 1, ++year;
  if (!IsScheduleYear(year)) return;
  CWaitCursor wait;
  m_toDoPanel.Table().SetMonth(DayStart(year, month, 1));
  BroadcastToPanel(&m_toDoPanel, kToDoTableCommand);
}

void CMainWnd::OnToDoTableMonth(UINT command) {
  CTime shown = m_toDoPanel.Table().GetMonth();
  if (shown.GetTime() == 0) shown = Today();
  if (command == ID_TABLE_CURRENT_MONTH) {
    CTime today = Today();
    MoveToDoTableMonth(today.GetYear(), today.GetMonth());
    return;
  }
  MoveToDoTableMonth(shown.GetYear(), shown.GetMonth() + (command == ID_TABLE_NEXT_MONTH ? 1 : -1));
}

void CMainWnd::OnUpdateToDoTableMonth(CCmdUI* ui) { ui->Enable(ReadPrefs(GetDataPrefsPtr(), screen_prefs::kToDoForm) == 1); }

bool CMainWnd::MoveToDoTableYear(UINT command) {
  if (ReadPrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction) != kToDoFunction) return false;
  CTime shown = m_toDoPanel.Table().GetMonth();
  if (shown.GetTime() == 0) shown = Today();
  MoveToDoTableMonth(shown.GetYear() + (command == kNextYear ? 1 : -1), shown.GetMonth());
  return true;
}

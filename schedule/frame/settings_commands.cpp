// The frame's commands that open the module's settings and bulk dialogs: delete by period,
// which does its own work and tells the host what changed.
#include "schedule/frame/main_wnd.h"
#include "schedule/settings/schedule_delete_dlg.h"
#include "schedule/settings/todo_delete_dlg.h"

void CMainWnd::OnDeleteByPeriod(UINT command) {
  if (command == kScheduleDeleteCommand) {
    CScheduleDeleteDlg dialog(nullptr);
    if (dialog.DoModal() == IDOK) BroadcastRecordsChanged();
  } else {
    CToDoDeleteDlg dialog(nullptr);
    if (dialog.DoModal() == IDOK) BroadcastRecordsChanged();
  }
}

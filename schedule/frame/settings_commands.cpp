// The frame's commands that open the module's settings and bulk dialogs: delete by period,
// which does its own work and tells the host what changed, the holiday settings, after which
// the screens mark the new days, and the category settings, after which they show the new
// categories.
#include "platform/afx/wait_cursor.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/settings/category_settings_dlg.h"
#include "schedule/settings/holiday_dlg.h"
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

void CMainWnd::OnHolidaySettings() {
  CHolidayDlg dialog(nullptr);
  if (dialog.DoModal() != IDOK) return;
  CWaitCursor wait;
  // The screens' calendars read the module's table: rules first, the years need them.
  SchedApp().m_holidays.LoadRules();
  SchedApp().m_holidays.LoadYearRecords();
  BroadcastToPanel(CurrentPanel(), kHolidaySettingsCommand);
  UpdateAlarm(8);
}

void CMainWnd::OnCategorySettings(UINT command) {
  const bool toDo = command == kToDoCategorySettingsCommand;
  CCategorySettingsDlg dialog(toDo ? "分類・担当者の設定" : "分類の設定", nullptr);
  if (dialog.DoModal() != IDOK) return;
  CWaitCursor wait;
  if (!toDo) BroadcastToPanel(CurrentPanel(), kCategorySettingsCommand);
  // The to-do screen shown beside a schedule screen lists to-do categories too.
  if (toDo || m_toDoPanel.IsWindowVisible()) BroadcastToPanel(&m_toDoPanel, kToDoCategorySettingsCommand);
  UpdateAlarm(7);
}

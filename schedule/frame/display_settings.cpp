// The display-setting commands: each changes a setting of the data-file preferences (or finds
// it changed by the host) and tells the panel that shows it, with the enable states and check
// marks the frame reports for them.
#include "data/settings/prefs_handles.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/screen_prefs.h"

namespace {

// The show switches of the week screens and the month screen, by command.
ScreenPrefsField<int32_t> WeekSwitch(UINT command) {
  return {screen_prefs::kWeekShowSchedules.offset + 4 * (command - kShowSchedulesCommand)};
}
ScreenPrefsField<int32_t> MonthSwitch(UINT command) {
  return {screen_prefs::kMonthShowSchedules.offset + 4 * (command - kShowSchedulesCommand)};
}

bool IsWeekView(int view) { return view == 1 || view == 6; }
constexpr int kMonthViewNumber = 2;
constexpr int kYearPlannerViewNumber = 3;
constexpr uint16_t kLastListOrder = 5;

}  // namespace

void CMainWnd::OnShowSwitch(UINT command) {
  void* prefs = GetDataPrefsPtr();
  int view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  ScreenPrefsField<int32_t> field;
  if (IsWeekView(view)) {
    field = WeekSwitch(command);
  } else if (view == kMonthViewNumber) {
    field = MonthSwitch(command);
  } else {
    return;
  }
  CWaitCursor wait;
  WritePrefs(prefs, field, ReadPrefs(prefs, field) != 0 ? 0 : 1);
  if (m_currentPanel != nullptr) {
    if (HWND button = ::GetDlgItem(m_currentPanel->m_hWnd, int(command)); button != 0) ::InvalidateRect(button, nullptr, TRUE);
  }
  BroadcastToPanel(m_currentPanel, command);
}

void CMainWnd::OnUpdateShowSwitch(CCmdUI* ui) {
  const void* prefs = GetDataPrefsPtr();
  int view = ReadPrefs(prefs, screen_prefs::kScheduleView);
  if (IsWeekView(view)) {
    ui->Enable(TRUE);
    ui->SetCheck(ReadPrefs(prefs, WeekSwitch(ui->m_nID)) != 0);
  } else if (view == kMonthViewNumber) {
    ui->Enable(TRUE);
    ui->SetCheck(ReadPrefs(prefs, MonthSwitch(ui->m_nID)) != 0);
  } else {
    ui->Enable(FALSE);
  }
}

void CMainWnd::OnYearPlannerFormat(UINT command) {
  CWaitCursor wait;
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kYearPlannerFormat, command == kYearDetailCommand ? 1 : 2);
  BroadcastToPanel(m_currentPanel, command);
}

void CMainWnd::OnUpdateYearPlannerFormat(CCmdUI* ui) {
  void* prefs = GetDataPrefsPtr();
  uint16_t format = ReadPrefs(prefs, screen_prefs::kYearPlannerFormat);
  if (format != 1 && format != 2) {
    format = 1;
    WritePrefs(prefs, screen_prefs::kYearPlannerFormat, format);
  }
  ui->Enable(ReadPrefs(prefs, screen_prefs::kScheduleView) == kYearPlannerViewNumber);
  ui->SetCheck(format == (ui->m_nID == kYearDetailCommand ? 1 : 2));
}

void CMainWnd::OnListOrder(UINT command) {
  CWaitCursor wait;
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kListOrder, command - kFirstListOrderCommand);
  BroadcastToPanel(m_currentPanel, command);
}

void CMainWnd::OnUpdateListOrder(CCmdUI* ui) {
  void* prefs = GetDataPrefsPtr();
  uint16_t order = ReadPrefs(prefs, screen_prefs::kListOrder);
  if (order > kLastListOrder) {
    order = 0;
    WritePrefs(prefs, screen_prefs::kListOrder, order);
  }
  ui->Enable(TRUE);
  ui->SetCheck(ui->m_nID - kFirstListOrderCommand == order);
}

void CMainWnd::OnToDoKindFilter(UINT command) {
  CWaitCursor wait;
  uint16_t filter = command == kOneTimeToDosCommand ? 1 : command == kRepeatingToDosCommand ? 2 : 0;
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kToDoKindFilter, filter);
  BroadcastToPanel(&m_toDoPanel, command);
}

void CMainWnd::OnUpdateToDoKindFilter(CCmdUI* ui) {
  uint16_t filter = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kToDoKindFilter);
  uint16_t mine = ui->m_nID == kOneTimeToDosCommand ? 1 : ui->m_nID == kRepeatingToDosCommand ? 2 : 0;
  ui->Enable(TRUE);
  ui->SetCheck(filter == mine);
}

void CMainWnd::OnToDoForm(UINT command) {
  CWaitCursor wait;
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kToDoForm, command == kToDoTableCommand ? 1 : 0);
  m_toDoPanel.Invalidate();
  BroadcastToPanel(&m_toDoPanel, command);
}

void CMainWnd::OnUpdateToDoForm(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(ReadPrefs(GetDataPrefsPtr(), screen_prefs::kToDoForm) == (ui->m_nID == kToDoTableCommand ? 1 : 0));
}

void CMainWnd::OnShowHiddenToDos() {
  CWaitCursor wait;
  void* prefs = GetDataPrefsPtr();
  WritePrefs(prefs, screen_prefs::kShowHiddenToDos, ReadPrefs(prefs, screen_prefs::kShowHiddenToDos) != 0 ? 0 : 1);
  BroadcastToPanel(&m_toDoPanel, kShowHiddenToDosCommand);
}

void CMainWnd::OnUpdateShowHiddenToDos(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(ReadPrefs(GetDataPrefsPtr(), screen_prefs::kShowHiddenToDos) != 0);
}

void CMainWnd::OnDivisionsChanged(UINT command) {
  // The host has changed which divisions are shown: the panels that show records hear it.
  CWaitCursor wait;
  const void* prefs = GetDataPrefsPtr();
  int function = ReadPrefs(prefs, screen_prefs::kActiveFunction);
  int split = function == kScheduleFunction ? ReadPrefs(prefs, screen_prefs::kScheduleSplitKind)
              : function == kToDoFunction   ? ReadPrefs(prefs, screen_prefs::kToDoSplitKind)
              : function == kAddressFunction ? ReadPrefs(prefs, screen_prefs::kAddressSplitKind)
              : function == kMemoFunction    ? ReadPrefs(prefs, screen_prefs::kMemoSplitKind)
                                             : kNoSplit;
  bool toCurrent = function == kScheduleFunction || split == kDaySplit ||
                   (command == kGroupDataCommand && function == kInitialFunction);
  if (toCurrent) BroadcastToPanel(m_currentPanel, command);
  if (function == kToDoFunction || split == kToDoSplit) BroadcastToPanel(&m_toDoPanel, command);
}

void CMainWnd::OnSecretChanged() {
  CWaitCursor wait;
  for (CWnd* panel : {static_cast<CWnd*>(&m_initialPanel), static_cast<CWnd*>(&m_dayPanel),
                      static_cast<CWnd*>(&m_weekPanel), static_cast<CWnd*>(&m_monthPanel),
                      static_cast<CWnd*>(&m_yearPanel), static_cast<CWnd*>(&m_toDoPanel)}) {
    if (panel->IsWindowVisible()) BroadcastToPanel(panel, kSecretCommand);
  }
}

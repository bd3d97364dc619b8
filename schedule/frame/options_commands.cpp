// The frame object's display options: the dialog in schedule mode from the schedule screens,
// in to-do mode from the to-do screen, and the screens laid out and redrawn with what it set.
#include "platform/afx/wait_cursor.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/options/schedule_options_dlg.h"

void CMainWnd::OnDisplayOptions(UINT command) {
  const bool toDoMode = command == kToDoOptionsCommand;
  CScheduleOptionsDlg dialog(toDoMode, this);
  if (dialog.DoModal() != IDOK) return;
  CWaitCursor wait;
  // The fonts and items change the screens' line heights: the layout comes first.
  RECT client;
  GetClientRect(&client);
  LayOut(client.right, client.bottom);
  if (m_currentPanel != nullptr && (!toDoMode || m_currentPanel->IsWindowVisible()))
    BroadcastToPanel(m_currentPanel, kScheduleOptionsCommand);
  if (toDoMode || m_toDoPanel.IsWindowVisible()) BroadcastToPanel(&m_toDoPanel, kToDoOptionsCommand);
}

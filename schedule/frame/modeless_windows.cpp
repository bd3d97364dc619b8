// The modeless windows of the frame object: the stamp window and the list of repeating
// schedules, made on first use and then only shown, hidden and activated.
#include "platform/ui/ui.h"
#include "schedule/frame/main_wnd.h"

void CMainWnd::OnStampWindow() {
  if (!::IsWindow(m_stampWindow.m_hWnd)) {
    if (!m_stampWindow.Create(IDD_STAMP_ICONS, this)) return;
    m_stampWindow.ShowWindow(SW_SHOW);
  }
  m_stampWindow.SetActiveWindow();
}

void CMainWnd::OnShowStampWindow() {
  HWND window = m_stampWindow.m_hWnd;
  if (!::IsWindow(window) || !::IsWindowEnabled(window) || ::IsWindowVisible(window)) return;
  m_stampWindow.ShowWindow(SW_SHOW);
  m_stampWindow.UpdateWindow();
  m_stampWindow.SetActiveWindow();
}

void CMainWnd::OnHideStampWindow() {
  if (::IsWindow(m_stampWindow.m_hWnd) && ::IsWindowVisible(m_stampWindow.m_hWnd)) m_stampWindow.ShowWindow(SW_HIDE);
}

void CMainWnd::OnRepeatListWindow() {
  if (!::IsWindow(m_repeatList.m_hWnd)) {
    if (!m_repeatList.Create(this)) return;
    m_repeatList.ShowWindow(SW_SHOW);
  }
  m_repeatList.SetActiveWindow();
}

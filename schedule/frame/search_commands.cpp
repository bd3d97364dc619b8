// The frame object's search: the find command makes the results window anew and runs the find
// dialog on it; the window goes when the data file it searched is closed or undo changes
// records under it.
#include "schedule/frame/main_wnd.h"
#include "schedule/search/schedule_find_dlg.h"

void CMainWnd::OnFind() {
  if (::IsWindow(m_searchResults.m_hWnd) && ::IsWindowEnabled(m_searchResults.m_hWnd)) CloseSearchResults();
  if (!::IsWindow(m_searchResults.m_hWnd) && !m_searchResults.Create(this)) return;
  m_searchResults.GetHitList().DeleteAll();
  CScheduleFindDlg find(&m_searchResults, kFindAllTargets, &m_searchResults);
  if (find.DoModal() == IDCANCEL) CloseSearchResults();
}

void CMainWnd::CloseSearchResults() {
  if (::IsWindow(m_searchResults.m_hWnd)) m_searchResults.DestroyWindow();
}

LRESULT CMainWnd::SearchResultsSendData(WPARAM kind, LPARAM scope) {
  if (!::IsWindow(m_searchResults.m_hWnd) || !m_searchResults.IsWindowVisible()) return 0;
  return m_searchResults.SendMessage(WM_MODULE_GETSENDDATA, kind, scope);
}

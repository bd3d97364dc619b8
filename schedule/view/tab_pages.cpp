/*
 * Routes a page's keys through its dialog before the page itself and centres a page in a tab
 * control.
 */
#include "schedule/view/tab_pages.h"

BOOL CTabPage::PreTranslateMessage(MSG* msg) {
  if (CWnd* dialog = GetParent(); dialog != nullptr && dialog->PreTranslateMessage(msg)) return TRUE;
  return CBaseDialog::PreTranslateMessage(msg);
}

void CentrePageInTab(CTabCtrl& tabs, CWnd& page) {
  CWnd* dialog = tabs.GetParent();
  if (dialog == nullptr) return;
  RECT area;
  tabs.GetWindowRect(&area);
  // A child window is positioned in its parent's client coordinates.
  dialog->ScreenToClient(&area);
  // Shrinks the control's rectangle to the area inside the tabs.
  tabs.AdjustRect(FALSE, &area);
  RECT own;
  page.GetWindowRect(&own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  page.SetWindowPos(nullptr, area.left + (area.right - area.left - width) / 2,
                    area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

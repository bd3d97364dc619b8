// The frame in print preview: its own layout, painting and timers rest while the preview's bar
// and pages fill it, and it comes back whole afterwards.
#include "main/main_wnd.h"

void CMainWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  if (preview) {
    m_previewMode = TRUE;
    CFrameWnd::OnSetPreviewMode(TRUE, state);
    return;
  }
  // The frame is put back without showing each step, then painted once.
  SetRedraw(FALSE);
  CFrameWnd::OnSetPreviewMode(FALSE, state);
  m_previewMode = FALSE;
  // The framework shows its view again; here it stays behind the modules.
  if (CWnd* view = GetDlgItem(int(AFX_IDW_PANE_FIRST)); view != nullptr) view->ShowWindow(SW_HIDE);
  RECT client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.right, client.bottom);
  SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

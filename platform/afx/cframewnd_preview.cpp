// A frame in print preview: its menu, control bars and pane step aside for the preview's bar
// and view, and come back afterwards.
#include "platform/afx/ccontrolbar.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cpreviewview.h"
#include "platform/afx/cview.h"

void CFrameWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  if (state == nullptr) return;
  if (preview) {
    state->hMenu = ::GetMenu(m_hWnd);
    if (state->hMenu != 0) ::SetMenu(m_hWnd, 0);
    state->hAccelTable = m_hAccelTable;
    m_hAccelTable = 0;  // the preview's own keys only
    state->hiddenBars.clear();
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (::IsWindowVisible(child) && dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child)) != nullptr) {
        state->hiddenBars.push_back(child);
      }
    }
    for (HWND bar : state->hiddenBars) ::ShowWindow(bar, SW_HIDE);
    if (HWND pane = ::GetDlgItem(m_hWnd, int(AFX_IDW_PANE_FIRST))) {
      ::ShowWindow(pane, SW_HIDE);
      ::SetWindowLongA(pane, GWL_ID, LONG(AFX_IDW_PANE_SAVE));
    }
    return;
  }
  if (HWND pane = ::GetDlgItem(m_hWnd, int(AFX_IDW_PANE_SAVE))) {
    ::SetWindowLongA(pane, GWL_ID, LONG(state->nIDMainPane));
    ::ShowWindow(pane, SW_SHOW);
  }
  for (HWND bar : state->hiddenBars) {
    if (::IsWindow(bar)) ::ShowWindow(bar, SW_SHOWNA);
  }
  state->hiddenBars.clear();
  m_hAccelTable = state->hAccelTable;
  if (state->hMenu != 0) ::SetMenu(m_hWnd, state->hMenu);
  RecalcLayout();
}

#include "main/dialogs/progress_dlg.h"

#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/search_animation.h"

namespace {

constexpr UINT_PTR kAnimationTimer = 1;
constexpr UINT kAnimationMs = 500;

}  // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
  ON_WM_SHOWWINDOW()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* owner) : CDialog(IDD_PROGRESS_PANEL, owner), m_owner(owner) {}

BOOL CProgressDlg::CreatePanel() {
  if (!Create(IDD_PROGRESS_PANEL, m_owner)) return FALSE;
  CenterWindow(m_owner);
  return TRUE;
}

void CProgressDlg::OnShowWindow(BOOL show, UINT) {
  Default();
  if (show) {
    SetTimer(kAnimationTimer, kAnimationMs);
  } else {
    KillTimer(kAnimationTimer);
  }
}

void CProgressDlg::OnTimer(UINT_PTR id) {
  if (id == kAnimationTimer) ShowNextAnimationFrame(m_hWnd);
}

void CProgressDlg::OnCancel() {
  if (m_cancel) m_cancel();
  if (m_owner != nullptr && m_owner->m_hWnd != 0) {
    m_owner->EnableWindow(TRUE);
    ::SetForegroundWindow(m_owner->m_hWnd);
  }
  ShowWindow(SW_HIDE);
}

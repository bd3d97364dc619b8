#include "main/dialogs/sync_progress_dlg.h"

#include "main/dialogs/dialog_ids.h"

CSyncProgressDlg::CSyncProgressDlg(CWnd* parent, const char* caption)
    : CDialog(IDD_SYNC_PROGRESS, parent), m_parent(parent), m_caption(caption != nullptr ? caption : "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ") {}

CSyncProgressDlg* CSyncProgressDlg::Open(CWnd* parent, const char* caption) {
  auto* dialog = new CSyncProgressDlg(parent, caption);
  if (dialog->Create(IDD_SYNC_PROGRESS, parent)) return dialog;
  delete dialog;  // no window came to be, so nothing will end the object
  return nullptr;
}

BOOL CSyncProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_parent != nullptr && m_parent->m_hWnd != 0) m_parent->EnableWindow(FALSE);
  SetWindowText(m_caption);
  SendDlgItemMessage(IDC_SYNC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  return TRUE;
}

void CSyncProgressDlg::SetText(const char* text) { SetDlgItemText(IDC_SYNC_PROGRESS_TEXT, text); }

void CSyncProgressDlg::SetPosition(int percent) { SendDlgItemMessage(IDC_SYNC_PROGRESS_BAR, PBM_SETPOS, WPARAM(percent)); }

void CSyncProgressDlg::PostNcDestroy() {
  if (m_parent != nullptr && m_parent->m_hWnd != 0 && ::IsWindow(m_parent->m_hWnd)) m_parent->EnableWindow(TRUE);
  delete this;
}

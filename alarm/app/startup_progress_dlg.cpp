/*
 * Shows the start-up dialog and lets code that holds no reference to it move its bar. The bar's
 * handle is shared through one variable, set when the dialog is initialised and zeroed when it is
 * destroyed, so it serves one dialog at a time.
 */
#include "alarm/app/startup_progress_dlg.h"

#include "alarm/frame/alarm_messages.h"
#include "platform/ui/controls.h"

namespace {

// The bar of the dialog that exists, published for the frame's creation steps.
HWND g_progressBar = 0;

}  // namespace

CStartupProgressDlg::CStartupProgressDlg() : CDialog(IDD_STARTUP_PROGRESS) {}

CStartupProgressDlg::~CStartupProgressDlg() {
  // Calls this class's DestroyWindow, so the shared handle is cleared here too.
  if (m_hWnd != 0 && ::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CStartupProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  g_progressBar = ::GetDlgItem(m_hWnd, IDC_STARTUP_PROGRESS);
  ::SendMessageA(g_progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  ::SetDlgItemTextA(m_hWnd, IDC_STARTUP_TEXT, "現在、起動処理中です。\nしばらくお待ちください｡");
  return TRUE;
}

BOOL CStartupProgressDlg::DestroyWindow() {
  g_progressBar = 0;
  return CDialog::DestroyWindow();
}

void SetStartupProgress(int position) {
  if (g_progressBar != 0) ::SendMessageA(g_progressBar, PBM_SETPOS, WPARAM(position), 0);
}

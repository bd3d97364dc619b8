#include "addressprint/runs/loading_dlg.h"

#include "addressprint/runs/run_status_template.h"

CLoadingDlg::CLoadingDlg(CWnd* parent, const char* first, const char* second, int* cancel)
    : CDialog(&RunStatusTemplate(), parent), first_(first), second_(second), cancel_(cancel) {
  m_pParentWnd = parent;
  if (CreateDialogIndirectParamA(0, &RunStatusTemplate(), parent != nullptr ? parent->m_hWnd : 0, AfxDialogProc,
                                 LPARAM(this)) != 0)
    ShowWindow(SW_SHOW);
}

CLoadingDlg::~CLoadingDlg() {
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CLoadingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowRunTexts(m_hWnd, first_.c_str(), second_.c_str());
  return TRUE;
}

void CLoadingDlg::OnCancel() {
  if (cancel_ != nullptr) *cancel_ = 1;
  DestroyWindow();
}

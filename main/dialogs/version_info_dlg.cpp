#include "main/dialogs/version_info_dlg.h"

#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/helped_dialog.h"
#include "platform/base/resources.h"
#include "util/win_help_commands.h"

namespace {

constexpr WORD kJapanese = 1041;
const DWORD kVersionHelp[] = {IDC_VERSION_PRODUCT, DWORD(-1), IDC_VERSION_COPYRIGHT, DWORD(-1), 0, 0};

}  // namespace

BEGIN_MESSAGE_MAP(CVersionInfoDlg, CDialog)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

INT_PTR CVersionInfoDlg::Show(HMODULE resources) {
  HRSRC found = FindResourceExA(resources, RT_DIALOG, MAKEINTRESOURCEA(int(IDD_VERSION_INFO)), kJapanese);
  if (found == 0) return -1;
  HGLOBAL loaded = LoadResource(resources, found);
  const void* dialogTemplate = loaded != 0 ? LockResource(loaded) : nullptr;
  if (dialogTemplate == nullptr) return -1;
  CVersionInfoDlg dialog;
  if (!dialog.InitModalIndirect(dialogTemplate)) return -1;
  return dialog.DoModal();
}

BOOL CVersionInfoDlg::OnHelpInfo(HELPINFO* info) {
  ShowProgramHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(kVersionHelp));
  return TRUE;
}

void CVersionInfoDlg::OnContextMenu(CWnd* window, CPoint) {
  ShowProgramHelp(window != nullptr ? window->m_hWnd : m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(kVersionHelp));
}

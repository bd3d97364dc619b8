/*
 * Help requests arrive through the message map and end in WinHelp with the application's help
 * file; what the derived class returns from HelpContext and HelpTopics decides whether anything
 * opens.
 */
#include "schedule/view/base_dialog.h"

#include "platform/afx/afx.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

BEGIN_MESSAGE_MAP(CBaseDialog, CDialog)
  ON_COMMAND(IDC_HELP_BUTTON, OnHelp)
  ON_COMMAND(ID_HELP_COMMAND, OnHelp)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

const char* ModuleHelpFile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->m_pszHelpFilePath != nullptr ? app->m_pszHelpFilePath : "";
}

INT_PTR CBaseDialog::DoModal() {
  // Read before the modal run, because the dialog takes the focus. The window may be destroyed
  // while the dialog is open, hence the IsWindow test before the focus goes back.
  HWND focus = ::GetFocus();
  INT_PTR result = CDialog::DoModal();
  if (focus != 0 && IsWindow(focus)) ::SetFocus(focus);
  return result;
}

void CBaseDialog::OnHelp() {
  if (DWORD context = HelpContext(); context != 0) WinHelp(m_hWnd, ModuleHelpFile(), HELP_CONTEXT, context);
}

BOOL CBaseDialog::OnHelpInfo(HELPINFO* info) {
  const DWORD* topics = HelpTopics();
  if (topics == nullptr) return BOOL(Default());
  WinHelp(HWND(info->hItemHandle), ModuleHelpFile(), HELP_WM_HELP, ULONG_PTR(topics));
  return TRUE;
}

void CBaseDialog::OnContextMenu(CWnd* window, CPoint) {
  const DWORD* topics = HelpTopics();
  if (topics == nullptr) {
    Default();
    return;
  }
  WinHelp(window != nullptr ? window->m_hWnd : m_hWnd, ModuleHelpFile(), HELP_CONTEXTMENU, ULONG_PTR(topics));
}

#include "network/vrnnetdl/grp_help_dialog.h"

#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "util/vrnutl.h"

std::string GetHelpFilePath() { return SystemPath(ProgramFolder()) + "/vornap.chm"; }

BEGIN_MESSAGE_MAP(CGrpHelpDialog, CDialog)
  ON_COMMAND(IDHELP, OnHelp)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CGrpHelpDialog::OnHelp() {
  if (DWORD context = HelpContext(); context != 0) WinHelp(m_hWnd, GetHelpFilePath().c_str(), HELP_CONTEXT, context);
}

BOOL CGrpHelpDialog::OnHelpInfo(HELPINFO* info) {
  WinHelp(HWND(info->hItemHandle), GetHelpFilePath().c_str(), HELP_WM_HELP, ULONG_PTR(HelpPairs()));
  return BOOL(Default());
}

void CGrpHelpDialog::OnContextMenu(CWnd* window, CPoint) {
  WinHelp(window != nullptr ? window->m_hWnd : m_hWnd, GetHelpFilePath().c_str(), HELP_CONTEXTMENU,
          ULONG_PTR(HelpPairs()));
}

#include "main/dialogs/helped_dialog.h"

#include "main/main_app.h"
#include "platform/base/modules.h"
#include "util/win_help_commands.h"

BEGIN_MESSAGE_MAP(CHelpedDialog, CDialog)
  ON_COMMAND(IDHELP, OnHelp)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BOOL ShowProgramHelp(HWND window, UINT command, ULONG_PTR data) {
  auto* app = dynamic_cast<CMainApp*>(AfxGetApp());
  if (app == nullptr || app->m_helpFilePath.empty()) return FALSE;
  // The help library without the old help-file names: vrnutl has a WinHelp of the same name.
  using WinHelpProc = BOOL (*)(HWND, LPCSTR, UINT, ULONG_PTR);
  static HMODULE library = LoadLibraryA("vrnutl2.dll");
  auto help = library != 0 ? reinterpret_cast<WinHelpProc>(GetProcAddress(library, "WinHelp")) : nullptr;
  if (help == nullptr) return FALSE;
  return help(window, app->m_helpFilePath.c_str(), command, data);
}

void CHelpedDialog::OnHelp() {
  if (DWORD context = HelpContext(); context != 0) ShowProgramHelp(m_hWnd, HELP_CONTEXT, context);
}

BOOL CHelpedDialog::OnHelpInfo(HELPINFO* info) {
  ShowProgramHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(HelpPairs()));
  return TRUE;
}

void CHelpedDialog::OnContextMenu(CWnd* window, CPoint) {
  ShowProgramHelp(window != nullptr ? window->m_hWnd : m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(HelpPairs()));
}

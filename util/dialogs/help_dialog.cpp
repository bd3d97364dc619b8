/*
 * Routes a dialog's help requests to the help function given at construction. The message map
 * sends both help commands to OnHelp, F1 to OnHelpInfo and a right click to OnContextMenu. These
 * ask the virtual HelpContext or HelpPairs for their data, so a derived dialog supplies its help
 * by overriding those two.
 */
#include "util/dialogs/help_dialog.h"

#include "platform/afx/afx.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

BEGIN_MESSAGE_MAP(CHelpDialog, CDialog)
  ON_COMMAND(IDC_HELP_BUTTON, OnHelp)
  ON_COMMAND(ID_HELP_COMMAND, OnHelp)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BOOL ShowApplicationHelp(HWND window, UINT command, ULONG_PTR data) {
  CWinApp* app = AfxGetApp();
  return WinHelp(window, app != nullptr && app->m_pszHelpFilePath != nullptr ? app->m_pszHelpFilePath : "", command,
                 data);
}

CHelpDialog::CHelpDialog(ShowHelpFunction showHelp) : CDialog(UINT(0)), showHelp_(showHelp) {}

CHelpDialog::CHelpDialog(UINT templateId, CWnd* parent, ShowHelpFunction showHelp)
    : CDialog(templateId, parent), showHelp_(showHelp) {}

CHelpDialog::CHelpDialog(const DialogTemplate* dialog, CWnd* parent, ShowHelpFunction showHelp)
    : CDialog(dialog, parent), showHelp_(showHelp) {}

void CHelpDialog::OnHelp() {
  if (DWORD context = HelpContext(); context != 0) ShowHelp(m_hWnd, HELP_CONTEXT, context);
}

BOOL CHelpDialog::OnHelpInfo(HELPINFO* info) {
  const DWORD* pairs = HelpPairs();
  if (pairs == nullptr) return BOOL(Default());
  // A menu's help request names no control.
  if (info->iContextType == HELPINFO_WINDOW) ShowHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(pairs));
  // With a table the request counts as handled even when it came from a menu and showed nothing.
  return TRUE;
}

void CHelpDialog::OnContextMenu(CWnd* window, CPoint) {
  const DWORD* pairs = HelpPairs();
  if (pairs == nullptr) {
    Default();
    return;
  }
  // The clicked window is passed on so that its control id can be looked up in the pairs; the
  // dialog stands in when there is none.
  ShowHelp(window != nullptr ? window->m_hWnd : m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(pairs));
}

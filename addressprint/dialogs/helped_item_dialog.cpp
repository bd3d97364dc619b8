/*
 * Adds WinHelp to a plain dialog: the help button opens one topic by its context number, while
 * WM_HELP and WM_CONTEXTMENU look up the control concerned in a list of id and topic pairs. Other
 * messages and commands go on to CDialog.
 */
#include "addressprint/dialogs/helped_item_dialog.h"

#include "addressprint/dialogs/library_help.h"
#include "platform/ui/dialog.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

// Only the pointer to the pairs is kept, so the array must outlive the dialog.
CHelpedItemDialog::CHelpedItemDialog(const DialogTemplate* dialog, CWnd* parent, DWORD context, const DWORD* pairs)
    : CDialog(dialog, parent), context_(context), pairs_(pairs) {}

void CHelpedItemDialog::OnHelpButton() { WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, context_); }

BOOL CHelpedItemDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
    OnHelpButton();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

LRESULT CHelpedItemDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    // hItemHandle is a window handle only for this context type; for a menu item it is a menu
    // handle.
    if (info != nullptr && info->iContextType == HELPINFO_WINDOW)
      WinHelp(HWND(info->hItemHandle), LibraryHelpFile().c_str(), HELP_WM_HELP, ULONG_PTR(pairs_));
    // When this is false, WM_HELP still goes on to CDialog, even after the WinHelp call above.
    if (HelpKeyHandled()) return TRUE;
  }
  if (message == WM_CONTEXTMENU) {
    WinHelp(HWND(wParam), LibraryHelpFile().c_str(), HELP_CONTEXTMENU, ULONG_PTR(pairs_));
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

#include "address/entry/dialog_help.h"

#include "address/entry/entry_page.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

bool AnswerDialogHelp(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DialogHelp& help) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) != IDHELP || HIWORD(wParam) != BN_CLICKED) return false;
      WinHelp(dialog, EntryHelpFile(), HELP_CONTEXT, help.topic);
      return true;
    case WM_HELP: {
      const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
      if (info != nullptr && info->iContextType == HELPINFO_WINDOW)
        WinHelp(HWND(info->hItemHandle), EntryHelpFile(), HELP_WM_HELP, ULONG_PTR(help.pairs));
      return true;
    }
    case WM_CONTEXTMENU:
      if (HWND(wParam) != 0 && HWND(wParam) != dialog)
        WinHelp(HWND(wParam), EntryHelpFile(), HELP_CONTEXTMENU, ULONG_PTR(help.pairs));
      return true;
    default:
      return false;
  }
}

/*
 * Finds the library's help file and opens it through WinHelp, either for a dialog's command or for
 * a control's F1 and right-click messages.
 */
#include "addressprint/dialogs/library_help.h"

#include "platform/base/modules.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_messages.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

// The function's own address picks the module that holds this code, which may be a DLL rather than
// the running program.
std::string LibraryHelpFile() {
  return GetModuleFolder(ModuleOfAddress(reinterpret_cast<const void*>(&LibraryHelpFile))) + "vornap.chm";
}

BOOL ShowLibraryHelp(HWND window, UINT command, ULONG_PTR data) {
  return WinHelp(window, LibraryHelpFile().c_str(), command, data);
}

bool AnswerControlHelp(UINT message, WPARAM wParam, LPARAM lParam, const DWORD* pairs) {
  if (message == WM_HELP) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    // Help asked for on something other than a window, such as a menu, opens nothing but still
    // counts as answered.
    if (info != nullptr && info->iContextType == HELPINFO_WINDOW)
      WinHelp(HWND(info->hItemHandle), LibraryHelpFile().c_str(), HELP_WM_HELP, ULONG_PTR(pairs));
    return true;
  }
  if (message == WM_CONTEXTMENU) {
    WinHelp(HWND(wParam), LibraryHelpFile().c_str(), HELP_CONTEXTMENU, ULONG_PTR(pairs));
    return true;
  }
  return false;
}

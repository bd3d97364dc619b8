#include "platform/base/message_box.h"
#include "util/html_help_dispatch.h"
#include "util/main_window_box.h"
#include "util/vrnutl2.h"

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data) {
  std::string path = helpFile != nullptr ? helpFile : "";
  if (!HelpFileExists(path)) {
    MessageBoxWithMainWindowDisabled(window, "この項目に対応するヘルプトピックはありません。",
                                     "ヘルプ", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return DispatchHelpCommand(window, path, command, data);
}

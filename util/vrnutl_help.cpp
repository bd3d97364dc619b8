#include "platform/base/format.h"
#include "platform/base/message_box.h"
#include "util/help_file_mapping.h"
#include "util/html_help_dispatch.h"
#include "util/main_window_box.h"
#include "util/vrnutl.h"

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data) {
  std::string path = MapHelpFilePath(helpFile != nullptr ? helpFile : "");
  if (!HelpFileExists(path)) {
    char text[kWsprintfLimit];
    wsprintfA(text, "ﾌｧｲﾙ[%s]が見つかりません。", path.c_str());
    MessageBoxWithMainWindowDisabled(window, text, "ｴﾗｰ", MB_OK);
    return FALSE;
  }
  return DispatchHelpCommand(window, path, command, data);
}

int MessageBoxPlus(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return MessageBoxWithMainWindowDisabled(owner, text, caption, type);
}

/*
 * Opens the help file in the program folder through WinHelp, passing command and data on
 * unchanged.
 */
#include "exchange/module/library_help.h"

#include <string>

#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "util/vrnutl.h"

BOOL ShowImpExpHelp(HWND window, UINT command, ULONG_PTR data) {
  std::string file = SystemPath(ProgramFolder()) + "/vornap.chm";
  return WinHelp(window, file.c_str(), command, data);
}

/*
 * Builds the help file's path anew for each request and passes it on, keeping no state.
 */
#include "network/vrnnetdl/group_help.h"

#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "util/vrnutl.h"

std::string GetHelpFilePath() { return SystemPath(ProgramFolder()) + "/vornap.chm"; }

BOOL ShowGroupHelp(HWND window, UINT command, ULONG_PTR data) {
  return WinHelp(window, GetHelpFilePath().c_str(), command, data);
}

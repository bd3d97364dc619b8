#include "main/dialogs/program_help.h"

#include "main/main_app.h"
#include "platform/base/modules.h"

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

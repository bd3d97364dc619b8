// Outside programs of the function definitions: a running copy, found by its main window's
// title, is brought to the front; otherwise the program is started.
#include <cstring>

#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/module_entry.h"

namespace {

constexpr int kProgramType = 5;  // the outside program of the toolbar's own button

struct RunningCopySearch {
  const char* title;
  bool anywhere;  // the title may stand anywhere in a window's text, not only at its start
  HWND found;
};

BOOL MatchRunningCopy(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<RunningCopySearch*>(param);
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  bool match = search->anywhere ? std::strstr(text, search->title) != nullptr
                                : std::strncmp(text, search->title, std::strlen(search->title)) == 0;
  if (!match) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

void CMainWnd::StartOrShowProgram(int type, bool titleAnywhere) {
  const ModuleEntry& e = m_modules[FindModuleEntry(type, FALSE)];
  if (e.windowTitle[0] != '\0') {
    RunningCopySearch search{e.windowTitle, titleAnywhere, 0};
    EnumWindows(MatchRunningCopy, reinterpret_cast<LPARAM>(&search));
    if (search.found != 0) {
      ::SetForegroundWindow(search.found);
      ::ShowWindow(search.found, SW_RESTORE);
      return;
    }
  }
  RunProgram(type);
}

void CMainWnd::OnOutsideProgram(UINT id) {
  int type = FindModuleByCommand(id);
  if (type < 0 || !IsModuleKind(type, kProgramKind)) return;
  StartOrShowProgram(type, m_modules[FindModuleEntry(type, FALSE)].definitionFlag == 1);
}

void CMainWnd::OnProgramType5() {
  if (FindModuleEntry(kProgramType, TRUE) < 0 || !IsModuleKind(kProgramType, kProgramKind)) return;
  StartOrShowProgram(kProgramType, false);
}

void CMainWnd::OnUpdateProgramType5(CCmdUI* ui) { ui->Enable(IsFunctionButtonEnabled(kProgramType)); }

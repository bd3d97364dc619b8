// Card libraries (read from or write to a card device) and run-procedure libraries (change the
// data file in one call) that the function definitions name: each is loaded for one command
// and let go at its end.
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/module_entry.h"

namespace {

constexpr UINT kModuleReloadCommand = 32772;  // with the progress control in lParam
constexpr UINT kCommitPendingEdits = ID_FILE_SAVE_DATA;

}  // namespace

void CMainWnd::CommitPendingEdits() {
  for (int type : {kScheduleModule, kAddressModule, kMemoModule})
    if (IsModuleLoaded(type)) SendToModule(type, m_hWnd, WM_COMMAND, kCommitPendingEdits, 0);
}

void CMainWnd::OnCardLibraryRead(UINT id) {
  int type = FindModuleByCommand(id);
  if (type < 0 || !LoadModule(type, 1) || !IsModuleLoaded(type)) return;
  LRESULT flags = SendToModule(type, m_hWnd, 0, 0, 0);
  if (flags > 0) ReloadWithProgress("", UINT(flags));
  UnloadModule(type);
}

void CMainWnd::OnCardLibraryWrite(UINT id) {
  int type = FindModuleByCommand(id);
  if (type < 0 || !LoadModule(type, 2) || !IsModuleLoaded(type)) return;
  CommitPendingEdits();
  SendToModule(type, m_hWnd, 0, 0, 0);
  UnloadModule(type);
}

void CMainWnd::OnRunProcedure(UINT id) {
  int type = FindModuleByCommand(id);
  // A run under way keeps its library loaded: a second choice waits for it to end.
  if (type < 0 || IsModuleLoaded(type)) return;
  if (!LoadModule(type, 0) || !IsModuleLoaded(type)) return;
  EnableWindow(FALSE);
  LRESULT changed = SendToModule(type, m_hWnd, 0, 0, 0);
  if (changed >= 1) {
    CWaitCursor wait;
    BeginFileProgress("");
    m_progressBar.UpdateWindow();
    if (LoadModule(kAddressModule, 0) && IsModuleLoaded(kAddressModule)) {
      SendToModule(kAddressModule, m_hWnd, WM_COMMAND, kModuleReloadCommand, LPARAM(m_progressBar.m_hWnd));
      if (CurrentScreen() != kAddressScreen) SendMessage(WM_COMMAND, ID_VIEW_ADDRESS);
    }
    EndFileProgress();
  }
  UnloadModule(type);
  if (CFuncButton* button = GetModuleButton(type); button != nullptr && button->m_hWnd != 0 && button->IsWindowEnabled())
    button->Invalidate();
  EnableWindow(TRUE);
  SetFocus();
}

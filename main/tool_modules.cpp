// On-demand window modules (tools that open their own window when chosen) and the
// communication module: opened on their command, shown again when chosen while open, and let
// go when they report that their window closed.
#include "main/command_ids.h"
#include "main/func_button.h"
#include "main/main_wnd.h"
#include "main/module_entry.h"

namespace {

constexpr int kOnDemandType = 6;  // the on-demand tool of the toolbar's own button

}  // namespace

void CMainWnd::OpenOnDemandModule(int type, UINT showAgainCommand) {
  if (IsModuleLoaded(type)) {
    SendToModule(type, m_hWnd, WM_COMMAND, showAgainCommand, 0);
  } else if (LoadModule(type, 0) && IsModuleLoaded(type)) {
    SendToModule(type, m_hWnd, WM_CREATE, 0, 0);
  }
  if (CFuncButton* button = GetModuleButton(type); button != nullptr && button->m_hWnd != 0) button->Invalidate();
}

void CMainWnd::CloseCommunicationModule() {
  if (!IsModuleLoaded(kCommunicationModule)) return;
  SendToModule(kCommunicationModule, m_hWnd, WM_DESTROY, 0, 0);
  UnloadModule(kCommunicationModule);
  if (CFuncButton* button = GetModuleButton(kCommunicationModule); button != nullptr && button->m_hWnd != 0)
    button->Invalidate();
}

BOOL CMainWnd::IsFunctionButtonEnabled(int type) const {
  CFuncButton* button = type >= 0 && FindModuleEntry(type, TRUE) >= 0 ? GetModuleButton(type) : nullptr;
  return button != nullptr && button->m_hWnd != 0 && button->IsWindowEnabled();
}

void CMainWnd::OnToolModule(UINT id) {
  int type = FindModuleByCommand(id);
  if (type >= 0 && IsModuleKind(type, kOnDemandKind)) OpenOnDemandModule(type, ID_ON_DEMAND_DESIGN);
}

void CMainWnd::OnToolType6() {
  if (FindModuleEntry(kOnDemandType, TRUE) >= 0 && IsModuleKind(kOnDemandType, kOnDemandKind))
    OpenOnDemandModule(kOnDemandType, ID_ON_DEMAND_DESIGN);
}

void CMainWnd::OnCommunication() {
  if (FindModuleEntry(kCommunicationModule, TRUE) >= 0) OpenOnDemandModule(kCommunicationModule, ID_COMMUNICATION_DESIGN);
}

void CMainWnd::OnToolClosed() {
  const MSG* current = GetCurrentMessage();
  int type = current != nullptr ? FindModuleByKey(int(current->lParam), kOnDemandKind) : -1;
  if (type >= 0) CloseOnDemandModule(type);
  SetActiveWindow();
}

void CMainWnd::OnCommunicationClosed() {
  CloseCommunicationModule();
  SetActiveWindow();
}

void CMainWnd::OnUpdateFunctionCommand(CCmdUI* ui) { ui->Enable(IsFunctionButtonEnabled(FindModuleByCommand(ui->m_nID))); }
void CMainWnd::OnUpdateToolType6(CCmdUI* ui) { ui->Enable(IsFunctionButtonEnabled(kOnDemandType)); }
void CMainWnd::OnUpdateCommunication(CCmdUI* ui) { ui->Enable(IsFunctionButtonEnabled(kCommunicationModule)); }

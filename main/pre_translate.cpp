// What the frame does with every queued message before it is dispatched: tooltips, the
// accelerators of the function definitions, the frame's own accelerators, and the modules'
// own pre-translation, and the modeless windows of the import/export library where it is
// installed.
#include "main/import_export_library.h"
#include "main/main_wnd.h"
#include "platform/ui/focus_capture.h"

namespace {

bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Whether the modifier letter of a definition's accelerator matches the keys held with Ctrl:
// 'S' Shift alone, 'A' Alt alone, none or a blank neither.
bool ModifierMatches(char letter, bool shift, bool alt) {
  if (letter == 'S') return shift && !alt;
  if (letter == 'A') return alt && !shift;
  if (letter == '\0' || letter == ' ') return !shift && !alt;
  return false;
}

}  // namespace

BOOL CMainWnd::TranslateFunctionAccelerator(const MSG* msg) {
  if (msg->message != WM_KEYDOWN || !IsDown(VK_CONTROL)) return FALSE;
  bool shift = IsDown(VK_SHIFT);
  bool alt = IsDown(VK_MENU);
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.accelerator[0] == '\0' || !ModifierMatches(e.accelerator[1], shift, alt)) continue;
    if (BYTE(e.accelerator[0]) != msg->wParam) continue;
    PostMessage(WM_COMMAND, WPARAM(e.commandId));
    return TRUE;
  }
  return FALSE;
}

BOOL CMainWnd::OfferToModules(MSG* msg) {
  LPARAM message = reinterpret_cast<LPARAM>(msg);
  for (int type : {kScheduleModule, kAddressModule, kMemoModule}) {
    if (SendToModule(type, 0, 0, 0, message) != 0) return TRUE;
  }
  if (SendToModule(kCommunicationModule, m_hWnd, 0, 0, message) != 0) return TRUE;
  if (FileImportExportProc importExport = FindFileImportExport();
      importExport != nullptr && importExport(m_hWnd, kImportExportPreTranslate, message) != 0) {
    return TRUE;
  }
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.kind != kOnDemandKind || !IsModuleLoaded(e.type)) continue;
    if (SendToModule(e.type, m_hWnd, 0, 0, message) != 0) return TRUE;
  }
  return FALSE;
}

BOOL CMainWnd::PreTranslateMessage(MSG* msg) {
  if (m_toolTip.m_hWnd != 0) {
    m_toolTip.Activate(TRUE);
    m_toolTip.RelayEvent(msg);
  }
  if (TranslateFunctionAccelerator(msg)) return TRUE;
  if (CFrameWnd::PreTranslateMessage(msg)) return TRUE;
  return OfferToModules(msg);
}

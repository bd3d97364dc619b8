// Frameless mode: the frame without caption and menu bar; a right click outside the module
// area shows the menus as a pop-up instead.
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"

namespace {

// Told to on-demand modules and the communication module after the mode changed.
constexpr UINT kFramelessChanged = 40142;
constexpr UINT kCommunicationFramelessChanged = 41001;
constexpr int kCorner = 23;

}  // namespace

void CMainWnd::SetFramelessMode(BOOL on) {
  if (on) {
    if (!m_frameless) {
      m_framedStyle = DWORD(GetStyle());
      GetWindowRect(&m_framedRect);
    }
    ModifyStyle(WS_CAPTION, 0);
    ::SetMenu(m_hWnd, 0);
    SetFramelessRegion();
  } else if (m_frameless) {
    // Off before the frame is sized again, so that its new size gets no rounded shape.
    m_frameless = FALSE;
    ::SetWindowRgn(m_hWnd, 0, FALSE);
    ModifyStyle(0, m_framedStyle & WS_CAPTION);
    ::SetMenu(m_hWnd, m_menu.m_hMenu);
    MoveWindow(m_framedRect.left, m_framedRect.top, m_framedRect.right - m_framedRect.left,
               m_framedRect.bottom - m_framedRect.top);
  }
  m_frameless = on;
  if (auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr()); app != nullptr) app->frameless = on ? 1 : 0;
}

void CMainWnd::SetFramelessRegion() {
  // A rounded shape inside the sizing border.
  RECT window;
  GetWindowRect(&window);
  int frameX = GetSystemMetrics(SM_CXFRAME);
  int frameY = GetSystemMetrics(SM_CYFRAME);
  ::SetWindowRgn(m_hWnd,
                 CreateRoundRectRgn(frameX, frameY, window.right - window.left - frameX,
                                    window.bottom - window.top - frameY, kCorner, kCorner),
                 TRUE);
}

void CMainWnd::OnToggleFrameless() {
  SetFramelessMode(!m_frameless);
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.kind == kOnDemandKind && IsModuleLoaded(e.type)) SendToModule(e.type, m_hWnd, WM_COMMAND, kFramelessChanged, 0);
  }
  if (IsModuleLoaded(kCommunicationModule)) {
    SendToModule(kCommunicationModule, m_hWnd, WM_COMMAND, kCommunicationFramelessChanged, 0);
    if (CFuncButton* button = GetModuleButton(kCommunicationModule); button != nullptr) button->Invalidate();
  }
  SetFocus();
}

void CMainWnd::OnUpdateToggleFrameless(CCmdUI* ui) { ui->SetText(m_frameless ? "ﾌﾚｰﾑ表示(&C)" : "ﾌﾚｰﾑ消去(&C)"); }

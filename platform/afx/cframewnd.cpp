#include "platform/afx/cframewnd.h"

#include "platform/afx/cmdui.h"
#include "platform/afx/cwinapp.h"

const char* CFrameWnd::FrameClassName() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnAfxFrame";
    RegisterClassA(&wc);
    return "VrnAfxFrame";
  }();
  return name;
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent) {
  bool useDefault = rect.left == CW_USEDEFAULT;
  int width = useDefault ? CW_USEDEFAULT : rect.right - rect.left;
  int height = useDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
  return CreateEx(0, className != nullptr ? className : FrameClassName(), title, style, rect.left, rect.top,
                  width, height, parent != nullptr ? parent->m_hWnd : 0, 0);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The items' states come from the update handlers before the pop-up's own handler runs.
  if (message == WM_INITMENUPOPUP && HIWORD(lParam) == 0) UpdateMenuCommands(*this, HMENU(wParam));
  if (message == WM_NCDESTROY) {
    // The end of the main window is the end of the program's loop.
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr && thread->m_pMainWnd == this) {
      thread->m_pMainWnd = nullptr;
      PostQuitMessage(0);
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  if (m_hAccelTable != 0 && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
      TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg)) {
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

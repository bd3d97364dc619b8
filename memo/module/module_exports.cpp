// What the memo module exports to its host: the window procedure through which every message
// reaches the frame object, and the print callbacks. Each enters the module's own state first,
// so that its window objects and application object are found.
#include "memo/frame/main_wnd.h"
#include "memo/module/memo_app.h"
#include "platform/afx/library_lifetime.h"
#include "platform/afx/module_frame_proc.h"
#include "platform/afx/module_state.h"
#include "platform/ui/input_method.h"
#include "platform/ui/ui.h"

class CDC;
class CPrintInfo;

namespace {

CMemoModuleApp theApp;
AfxLibraryLifetime lifetime(theApp);

// The input method's status window is closed while a job prints and opened again after it.
void SetImeStatusWindow(WPARAM command) {
  CMainWnd* frame = theApp.Frame();
  if (frame == nullptr) return;
  HWND ime = ::ImmGetDefaultIMEWnd(frame->m_hWnd);
  if (ime == 0) return;
  ::WINNLSEnableIME(0, TRUE);
  ::SendMessageA(ime, WM_IME_CONTROL, command, 0);
}

}  // namespace

CMemoModuleApp& MemoApp() { return theApp; }

extern "C" {

__attribute__((visibility("default"))) LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (host == 0) {
    auto* queued = reinterpret_cast<MSG*>(lParam);
    CMainWnd* frame = theApp.Frame();
    if (queued == nullptr || frame == nullptr) return 0;
    return frame->PreTranslateMessage(queued);
  }
  return PassToModuleFrame<CMainWnd>(theApp, host, message, wParam, lParam);
}

// Printing joins the frame with the memo print pages; until then a job has no pages.
__attribute__((visibility("default"))) BOOL OnPreparePrinting(CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  return FALSE;
}

__attribute__((visibility("default"))) void OnBeginPrinting(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  SetImeStatusWindow(IMC_CLOSESTATUSWINDOW);
}

__attribute__((visibility("default"))) void OnEndPrinting(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  SetImeStatusWindow(IMC_OPENSTATUSWINDOW);
}

__attribute__((visibility("default"))) void OnPrint(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
}

__attribute__((visibility("default"))) void OnPrepareDC(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
}
}

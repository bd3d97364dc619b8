// What the address module exports to its host: the window procedure through which every
// message reaches the frame object, the print callbacks, which the printing library carries
// out, and the dictionary load the printing library asks for. Each enters the module's own
// state first, so that its window objects and application object are found.
#include "address/frame/main_wnd.h"
#include "address/frame/printing_library.h"
#include "address/module/adrs_app.h"
#include "platform/afx/library_lifetime.h"
#include "platform/afx/module_frame_proc.h"
#include "platform/afx/module_state.h"
#include "platform/ui/message_loop.h"

class CDC;
class CPrintInfo;

namespace {

CAdrsApp theApp;
AfxLibraryLifetime lifetime(theApp);

}  // namespace

CAdrsApp& AdrsApp() { return theApp; }

extern "C" {

__attribute__((visibility("default"))) LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (host == 0) {
    // Only the module's own windows are offered the message: the host's windows have their
    // pre-translation from the host, which asks us.
    auto* queued = reinterpret_cast<MSG*>(lParam);
    CMainWnd* frame = theApp.Frame();
    if (queued == nullptr || frame == nullptr) return 0;
    return frame->PreTranslateMessage(queued);
  }
  return PassToModuleFrame<CMainWnd>(theApp, host, message, wParam, lParam);
}

__attribute__((visibility("default"))) BOOL OnPreparePrinting(CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  CMainWnd* frame = theApp.Frame();
  return frame != nullptr ? ThePrintingLibrary().OnPreparePrinting(frame->m_hWnd, info) : FALSE;
}

__attribute__((visibility("default"))) void OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  CMainWnd* frame = theApp.Frame();
  if (frame == nullptr) return;
  frame->m_layoutPending = 1;
  ThePrintingLibrary().OnBeginPrinting(frame->m_hWnd, dc, info);
}

__attribute__((visibility("default"))) void OnEndPrinting(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (CMainWnd* frame = theApp.Frame(); frame != nullptr) ThePrintingLibrary().OnEndPrinting(frame->m_hWnd, dc, info);
}

__attribute__((visibility("default"))) void OnPrint(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (CMainWnd* frame = theApp.Frame(); frame != nullptr) ThePrintingLibrary().OnPrint(frame->m_hWnd, dc, info);
}

__attribute__((visibility("default"))) void OnPrepareDC(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (CMainWnd* frame = theApp.Frame(); frame != nullptr) ThePrintingLibrary().OnPrepareDC(frame->m_hWnd, dc, info);
}

__attribute__((visibility("default"))) void VrnAdrsInitZip7() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (CMainWnd* frame = theApp.Frame(); frame != nullptr) frame->InitZipDictionary();
}
}

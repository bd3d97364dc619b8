// What the schedule module exports to its host: the window procedure through which every
// message reaches the frame object, and the print callbacks. Each enters the module's own
// state first, so that its templates, window objects and application object are found.
#include "platform/afx/library_lifetime.h"
#include "platform/afx/module_frame_proc.h"
#include "platform/afx/module_state.h"
#include "platform/ui/message_loop.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"

class CDC;
class CPrintInfo;

namespace {

CSchedApp theApp;
AfxLibraryLifetime lifetime(theApp);

}  // namespace

CSchedApp& SchedApp() { return theApp; }

extern "C" {

__attribute__((visibility("default"))) LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (host == 0) {
    // Only the module's own windows, the panels, the modeless windows and what lies in them,
    // are offered the message (they were made in the module's state): the host's windows have
    // their pre-translation from the host, which asks us.
    auto* queued = reinterpret_cast<MSG*>(lParam);
    if (queued == nullptr || theApp.Frame() == nullptr || queued->hwnd == 0) return 0;
    return AfxPreTranslateWindows(queued->hwnd, 0, queued) ? 1 : 0;
  }
  return PassToModuleFrame<CMainWnd>(theApp, host, message, wParam, lParam);
}

__attribute__((visibility("default"))) BOOL OnPreparePrinting(CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  return theApp.Frame() != nullptr ? theApp.Frame()->PreparePrinting(info) : FALSE;
}

__attribute__((visibility("default"))) void OnBeginPrinting(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
}

__attribute__((visibility("default"))) void OnEndPrinting(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (theApp.Frame() != nullptr) theApp.Frame()->EndPrintJob(dc, info);
}

__attribute__((visibility("default"))) void OnPrint(CDC* dc, CPrintInfo* info) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (theApp.Frame() != nullptr) theApp.Frame()->PrintPage(dc, info);
}

__attribute__((visibility("default"))) void OnPrepareDC(CDC*, CPrintInfo*) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
}
}

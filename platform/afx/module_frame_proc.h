// The part of a window module's exported window procedure that every module shares: the frame
// object is built on the host window that calls, at the first call from a live window, and
// built anew when the window it was built on is gone (the frame lets go of it when it is
// destroyed); then the frame handles the message.
#pragma once

#include "platform/afx/cwinapp.h"
#include "platform/ui/ui.h"

template <class Frame, class App>
LRESULT PassToModuleFrame(App& app, HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  if (app.Frame() != nullptr && app.Frame()->m_hWnd != host && !::IsWindow(app.Frame()->m_hWnd) && ::IsWindow(host)) {
    delete app.Frame();
    app.m_pMainWnd = nullptr;
  }
  if (app.Frame() == nullptr) {
    if (!::IsWindow(host)) return 0;
    app.m_pMainWnd = new Frame(host);
  }
  return app.Frame()->WindowProc(message, wParam, lParam);
}

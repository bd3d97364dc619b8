// The host's frame window that the week and month screens send their questions and commands
// to: the one the module's frame object is built on; 0 before it exists.
#pragma once

#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"

inline HWND ModuleFrameWindow() {
  CMainWnd* frame = SchedApp().Frame();
  return frame != nullptr ? frame->m_hWnd : 0;
}

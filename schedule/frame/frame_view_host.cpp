// What the frame object does for the view parts as their host: the undo store they fill and
// empty, and the entry dialog they open.
#include <cstring>

#include "platform/base/global_memory.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"

void CMainWnd::KeepToDoUndo(const void* record, DWORD size) {
  CSchedApp& app = SchedApp();
  app.FreeBuffers();
  if (record == nullptr || size == 0) return;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (copy == 0) return;
  if (void* bytes = GlobalLock(copy); bytes != nullptr) {
    std::memcpy(bytes, record, size);
    GlobalUnlock(copy);
    app.m_undoToDo = copy;
  } else {
    GlobalFree(copy);
  }
}

void CMainWnd::FreeBuffers() { SchedApp().FreeBuffers(); }

// The entry dialog is not part of the module yet: the menus' change and entry lines do nothing.
void CMainWnd::RunEntryDialog(int, HGLOBAL) {}

// The view parts' host, and the records-changed broadcast over the frame's windows.
#include "schedule/view/view_host.h"

#include "platform/afx/wait_cursor.h"
#include "platform/ui/ui.h"

namespace {

// Stands in while no host is set, so callers of GetViewHost need no null test.
class NoHost : public ViewHost {
 public:
  HWND GetFrameWindow() override { return 0; }
  void SetPostponeAllowed(int) override {}
  void KeepToDoUndo(const void*, DWORD) override {}
  void KeepRepeatUndo(const void*, DWORD) override {}
  void KeepEntryUndo(int16_t, const void*, DWORD) override {}
  void KeepRemovedLinks(const std::vector<LinkRecord>&) override {}
  void KeepNewToDo(const RecKey&) override {}
  void FreeBuffers() override {}
  void RunEntryDialog(int, HGLOBAL) override {}
};

ViewHost* current = nullptr;

// SendMessageA returns only once the window has handled the message, so the broadcast ends after
// every window reached has answered. Returning FALSE would stop the enumeration at the first
// window.
BOOL CALLBACK SendNull(HWND window, LPARAM) {
  SendMessageA(window, WM_NULL, 0, 0);
  return TRUE;
}

}  // namespace

void SetViewHost(ViewHost* host) { current = host; }

ViewHost& GetViewHost() {
  static NoHost none;
  return current != nullptr ? *current : none;
}

HWND ViewFrameWindow() { return GetViewHost().GetFrameWindow(); }

void BroadcastRecordsChanged() {
  HWND frame = ViewFrameWindow();
  // EnumChildWindows with a null parent would enumerate the desktop's top-level windows, and the
  // message would go to other programs.
  if (frame == 0) return;
  CWaitCursor wait;
  EnumChildWindows(frame, SendNull, 0);
}

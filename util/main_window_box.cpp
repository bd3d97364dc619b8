/*
 * Finds the top-level window by climbing from the thread's main window, and keeps that window
 * disabled while a message box is up.
 */
#include "util/main_window_box.h"

#include "platform/base/message_box.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"
#include "platform/afx/cwinapp.h"

HWND TopLevelAboveMainWindow() {
  CWinThread* thread = AfxGetThread();
  if (thread == nullptr || thread->m_pMainWnd == nullptr) return 0;
  HWND window = thread->m_pMainWnd->GetSafeHwnd();
  if (window == 0 || !IsWindow(window)) return 0;
  for (;;) {
    // The owner is tried first; a child window has none, so its parent is the next step.
    HWND next = GetWindow(window, GW_OWNER);
    if (next == 0) next = GetParent(window);
    if (next == 0 || next == window) return window;
    window = next;
  }
}

int MessageBoxWithMainWindowDisabled(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  HWND top = TopLevelAboveMainWindow();
  // A window that was already disabled (under a modal dialog) stays disabled afterwards.
  bool disabled_here = top != 0 && IsWindowEnabled(top);
  // Only a window disabled here is enabled again, which keeps nested calls from enabling it early.
  if (disabled_here) EnableWindow(top, FALSE);
  int result = MessageBoxA(owner, text, caption, type);
  if (disabled_here) EnableWindow(top, TRUE);
  return result;
}

// CFrameWnd (basic): a top-level window of the library's own class. Made on the heap: it
// deletes itself after its last message, and the main window's end ends the program's loop.
#pragma once

#include "platform/afx/cwnd.h"

class CFrameWnd : public CWnd {
 public:
  // Makes the frame; a null class name uses the library's frame class (white background,
  // double clicks, redrawn when sized).
  BOOL Create(LPCSTR className, LPCSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
              const RECT& rect = RECT{int(0x80000000u), int(0x80000000u), 0, 0}, CWnd* parent = nullptr);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Translates the frame's shortcuts (m_hAccelTable) for the frame and every window in it.
  BOOL PreTranslateMessage(MSG* msg) override;
  void PostNcDestroy() override { delete this; }
  // The class name of the library's frames.
  static const char* FrameClassName();

  HACCEL m_hAccelTable = 0;  // the frame's shortcuts; not destroyed with it
};

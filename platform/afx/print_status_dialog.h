// The window a view's print job shows while it prints: the document, the printer and the page
// being printed, with a Cancel button that stops the job after the page. Its abort procedure
// keeps the program's messages flowing while the printer works.
#pragma once

#include "platform/afx/cwnd.h"

class PrintStatusDialog {
 public:
  // Shows the window over `owner`, captioned with the application's name.
  PrintStatusDialog(CWnd* owner, LPCSTR document, LPCSTR printer);
  ~PrintStatusDialog();
  PrintStatusDialog(const PrintStatusDialog&) = delete;
  PrintStatusDialog& operator=(const PrintStatusDialog&) = delete;

  void ShowPage(UINT page);
  // Whether the user pressed Cancel.
  bool Cancelled() const { return m_cancelled; }
  HWND m_hWnd = 0;

  // The abort procedure of the job this window belongs to: handles what waits in the queue
  // (the Cancel button among it) and answers whether to go on.
  static BOOL AbortProc(HDC dc, int error);

 private:
  static INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  bool m_cancelled = false;
};

// CDateTimeThread: the clock's own thread. Every 500 ms, under the program's global lock, it
// has the frame repaint its clock button and flips the colon. The button itself is painted on
// the user-interface thread, where the window layer draws windows, from the digit bitmap.
#pragma once

#include <atomic>
#include <ctime>

#include "platform/afx/afx.h"

class CDateTimeThread : public CWinThread {
  DECLARE_DYNAMIC(CDateTimeThread)

 public:
  // Starts the thread for the clock button, at idle priority; null when it cannot be made
  // (the clock then stays unpainted).
  static CDateTimeThread* Create(CWnd* clockButton);
  // Until Stop: waits 500 ms for the stop event, then repaints. Returns 0.
  int Run() override;
  // One repaint: the frame is asked to draw the button with the colon shown or not, and the
  // colon flips for the next one.
  void PaintClock();
  // Signals the thread, waits for it to leave its loop (a repaint under way ends first) and
  // deletes the object.
  void Stop();

  // Draws the date and time into the clock button's rectangle from the digit bitmap: the year,
  // month and day with the weekday on the first line, the hour and minute on the second.
  static void DrawClock(HDC dc, const RECT& area, const std::tm& now, BOOL colon);

 private:
  CDateTimeThread();
  ~CDateTimeThread() override;

  std::atomic<BOOL> m_colon{TRUE};
  HWND m_frame = 0;  // the clock button's parent, which paints it
  HANDLE m_stopEvent = 0;
};

// The frame's answer to a repaint: wParam is whether the colon shows.
inline constexpr UINT WM_MAIN_PAINTCLOCK = 0x8001;  // WM_APP + 1


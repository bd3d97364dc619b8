// CAlarmApp: the alarm program's application object. Its start-up runs once per desktop
// session: a second start raises the first and ends; the start-up mutex keeps it apart from
// the main program's; then the data library, the date range, the progress dialog and the
// hidden frame.
#pragma once

#include <string>

#include "platform/afx/afx.h"

class CAlarmApp : public CWinApp {
 public:
  CAlarmApp();

  // Registers the class of the program's own top-level windows.
  BOOL InitApplication();
  BOOL InitInstance() override;
  int ExitInstance() override;

  std::string m_helpFilePath;

 protected:
  // The about box of the companion library.
  void OnAppAbout();
  DECLARE_MESSAGE_MAP()

 private:
  // Brings the running instance's frame to the front as if its icon had been clicked; false
  // when there is none.
  static bool RaiseRunningInstance(const char* title);
  bool m_started = false;  // the data library was asked to start
};

class CMainFrame;
// Brings the program's visible windows to the front and shows its hidden ones, but for the
// stopwatch and, while the clock is hidden, the clock: the frame minimised in the task bar
// then leads to them.
void FindClockWindows(const CMainFrame& frame);

// The start-up's date range, on the system clock (UTC).
inline constexpr int kFirstUsableYear = 1988;
inline constexpr int kLastUsableYear = 2031;

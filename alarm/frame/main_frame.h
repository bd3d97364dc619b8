// CMainFrame: the alarm program's main window. Never shown as an ordinary window: it owns the
// notification icon and its menu, holds the day's alarms of the target file, takes the main
// program's notices and ends the program in order.
#pragma once

#include <string>
#include <vector>

#include "alarm/clock/alarm_clock_wnd.h"
#include "alarm/collect/alarm_collection.h"
#include "platform/afx/afx.h"

class CMainFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)

 public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

  // Shows sub-menu `subMenu` of menu 131 at the pointer (0: the desk-memo menu), with the
  // hidden work window made the foreground window first when `foreground` is 1.
  void ShowTrayMenu(int subMenu, BOOL foreground);
  // Saves what the program keeps before it ends (also at the end of the session).
  void PrepareExit();
  // The clock's once-a-second work: the first collection and the main program's notice at the
  // first tick, a new collection when the date has changed since the last, and the alarms of
  // each minute since the last tick.
  void OnClockTick();
  // Rings the alarms of every minute after the last one seen up to `now`'s (of `now`'s day
  // only), each minute once; the first call only notes the minute.
  void CheckAlarmMinutes(const SYSTEMTIME& now);
  // Rings the all-day alarms not shown yet.
  void FireUntimedAlarms();

  BOOL IsIconAdded() const { return m_bIconAdded; }
  // The clock-hidden bit of the alarm preferences.
  static BOOL IsClockHidden();
  BOOL ClockHidden() const { return IsClockHidden(); }
  BOOL IsModalOpen() const { return m_bModalOpen; }
  // A tool window asks for the menu (sub-menu 1 then); a desk memo clears it.
  void SetMenuFromTool(BOOL fromTool) { m_bMenuFromTool = fromTool; }
  CAlarmClockWnd& Clock() { return m_wndClock; }
  int CityCount() const { return m_nCityCount; }
  void SetModalOpen(BOOL open) { m_bModalOpen = open; }
  HWND WorkWindow() const { return m_workWindow; }
  const std::vector<ScheduleAlarmEntry>& Alarms() const { return m_alarms; }
  const AlarmTables& Tables() const { return m_tables; }
  const std::string& CurrentTarget() const { return m_currentTarget; }
  const std::string& HomeTarget() const { return m_homeTarget; }
  const std::string& LastNotified() const { return m_lastNotified; }
  // Whether the next display of alarms is to show the all-day ones at once.
  BOOL ShowsAllDayNow() const { return m_bShowAllDay; }

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnDestroy();
  BOOL OnQueryEndSession();
  void OnEndSession(BOOL ending);
  void OnNcRButtonDown(UINT hit, CPoint point);
  void OnNcLButtonDown(UINT hit, CPoint point);
  void OnNcLButtonDblClk(UINT hit, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnAppExit();
  void OnHelpContents();
  LRESULT OnQueryOpen(WPARAM, LPARAM);
  LRESULT OnShowWindowDefault(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDblClkDefault(WPARAM wParam, LPARAM lParam);
  LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
  BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);
  LRESULT OnAlarmCollect(WPARAM mask, LPARAM showAllDay);
  LRESULT OnAlarmClosed(WPARAM, LPARAM);
  void OnAlarmTargetFile();
  void OnClockShow();
  void OnClockSettings();
  DECLARE_MESSAGE_MAP()

 private:
  // The left click on the icon: the clock (or the stopwatch) and the frame to the front.
  void BringToFront();
  // The double click: every window of the program to the front.
  void BringAllToFront();
  void FocusAfterRaise();
  // The targets at start: the fixed start-up file, else the main program's last file.
  void SetTargetsAtStart();
  // A final notice: the main program's data-file path and its kind mask.
  void OnFileNotice(uint32_t mask, WPARAM opening, const std::string& path);
  // The main program has ended: its last file becomes the home target.
  void TakeHomeFromCurrent();
  // The first daily alarm of the minute `at`, then every collected alarm of it.
  void FireMinute(const SYSTEMTIME& at);
  void FireDailyAlarm(const SYSTEMTIME& at);
  // The clock window, placed where it was stored and shown unless hidden; false when it could
  // not be made.
  bool CreateClock();
  // The clock's client rectangle (screen) into the alarm preferences.
  void StoreClockPlacement();
  // Every file of the list collected again for `today`.
  void CollectNewDay(const CalendarDate& today);

  BOOL m_bMenuFromTool = FALSE;
  BOOL m_bIconAdded = FALSE;
  BOOL m_bModalOpen = FALSE;
  BOOL m_bShowAllDay = FALSE;  // the next display shows the all-day alarms at once
  BOOL m_bFireNow = FALSE;     // the next notice counts as an opening
  BOOL m_bTicked = FALSE;
  CalendarDate m_collectedDay{};
  int64_t m_lastMinuteSeen = -1;  // minutes since the calendar's day 0; -1 before the first tick
  HWND m_workWindow = 0;
  std::string m_clockTitle;
  std::vector<ScheduleAlarmEntry> m_alarms;
  AlarmTables m_tables;
  std::string m_currentTarget;
  std::string m_homeTarget;
  std::string m_lastNotified;
  // Desk mail: the mail box logged in to (empty: none) and the exchange state (0: idle).
  std::string m_strMailBox;
  CAlarmClockWnd m_wndClock;
  int m_nCityCount = 0;
  int m_nMailState = 0;
};

// Moves the start-up progress bar; the frame's creation steps call it.
void SetStartupProgress(int position);

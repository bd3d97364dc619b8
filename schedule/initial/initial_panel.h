// The initial screen: the list of the current date's schedules, period schedules and to-dos
// under the month of that date, inside a panel of the schedule module's frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/control_classes.h"
#include "util/record_dates.h"
#include "schedule/frame/screen_panels.h"
#include "schedule/initial/home_calendar.h"
#include "schedule/view/record_list_loader.h"

inline constexpr UINT IDC_HOME_CALENDAR = 1013;
inline constexpr UINT IDC_HOME_VIEW = 1014;

// The day list: owner-drawn lines ordered by their sort keys, each line's item data the
// record's movable block, owned by the list.
class CHomeView : public CListBox {
 public:
  ~CHomeView() override;
  // Reads the current date's records anew.
  void Rebuild();
  // Frees the records and empties the list.
  void Clear();
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void OnRebuildCommand() { Rebuild(); }
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  void AddRecords(int16_t type, int16_t findType, const void* query);
  // The to-dos of the day as the day screen lists them, the daily repeating ones included.
  void AddToDos(CTime date);
  int m_lineHeight = 14;
  // One bit per minute of the day: at that minute the list is read anew.
  uint32_t m_wakeMinutes[kMinuteMarkWords + 1] = {};
  std::vector<HGLOBAL> m_records;  // the item data of the lines
};

// One of the panel's owner-drawn month buttons: an arrow back or on, two for a year, a dot for
// the current month.
class CMonthButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CInitialPanel : public CScreenPanel {
 public:
  CInitialPanel() : CScreenPanel(IDD_INITIAL_PANEL) {}
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter on one of the month buttons works it.
  void OnOK() override;
  CHomeView& View() { return m_view; }
  CHomeCalendar& Calendar() { return m_calendar; }

 protected:
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  void OnMonthCommand(UINT command);
  DECLARE_MESSAGE_MAP()

 private:
  CHomeCalendar m_calendar;
  CHomeView m_view;
  CToolTipCtrl m_toolTip;
  CMonthButton m_buttons[5];
  BOOL m_initialised = FALSE;
};

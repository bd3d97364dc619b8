// The initial screen: the list of the current date's schedules, period schedules and to-dos
// under the month of that date, inside a panel of the schedule module's frame.
#pragma once

#include <vector>

#include "platform/afx/control_classes.h"
#include "schedule/frame/screen_panels.h"
#include "schedule/initial/home_calendar.h"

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
  DECLARE_MESSAGE_MAP()

 private:
  void AddRecords(int16_t type, int16_t findType, const void* query);
  int m_lineHeight = 14;
  std::vector<HGLOBAL> m_records;  // the item data of the lines
};

class CInitialPanel : public CScreenPanel {
 public:
  CInitialPanel() : CScreenPanel(IDD_INITIAL_PANEL) {}
  BOOL OnInitDialog() override;
  CHomeView& View() { return m_view; }
  CHomeCalendar& Calendar() { return m_calendar; }

 protected:
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  void OnMonthCommand() { Invalidate(); }
  DECLARE_MESSAGE_MAP()

 private:
  CHomeCalendar m_calendar;
  CHomeView m_view;
  BOOL m_initialised = FALSE;
};

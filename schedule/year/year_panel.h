// The panel of the year screens: the title band with the year, the navigation buttons, the
// year planner's format buttons and month-count box, and the two views below the band, the
// year planner and the year calendar, of which the frame shows one.
#pragma once

#include "platform/afx/control_classes.h"
#include "schedule/view/panel_button.h"
#include "schedule/view/panel_dialog.h"
#include "schedule/year/month_count_combo.h"
#include "schedule/year/year_calendar_view.h"
#include "schedule/year/year_planner_grid.h"

inline constexpr UINT IDD_YEAR_PANEL = 133;
inline constexpr UINT IDC_YEAR_CALENDAR = 1014;

// A format button of the year planner: ticked while its format is the stored one.
class CFormatButton : public CPanelButton {
 public:
  explicit CFormatButton(int format = 1) : m_format(format) {}
  void SetFormat(int format) {
    m_format = format;
    SetIcon(kTickIcon);
  }

 protected:
  bool IsTicked() const override;

 private:
  int m_format;
};

class CYearPanel : public CPanelDialog {
 public:
  BOOL CreatePanel(CWnd* host) { return Create(IDD_YEAR_PANEL, host); }
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter: the focused button's command, or the change of the selected entry in a view.
  void OnOK() override;
  // The panel is never closed by a key.
  void OnCancel() override {}

  CYearPlannerGrid& Planner() { return m_grid; }
  CYearCalendarView& Calendar() { return m_calendar; }
  CMonthCountCombo& MonthCount() { return m_monthCount; }
  CPanelButton* Button(UINT id);
  // The tips of the year planner and of the year calendar.
  CToolTipCtrl& PlannerTips() { return m_plannerTips; }
  CToolTipCtrl& CalendarTips() { return m_calendarTips; }

 protected:
  void OnPaint();
  void OnSize(UINT kind, int cx, int cy);
  void OnMonthCountChange();
  void OnButtonCommand(UINT id);
  void OnFormatCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void LayOut(int cx, int cy);
  static constexpr int kButtons = 7;
  CPanelButton m_buttons[kButtons];
  CFormatButton m_detail;
  CFormatButton m_summary;
  CYearPlannerGrid m_grid;
  CYearCalendarView m_calendar;
  CMonthCountCombo m_monthCount;
  CToolTipCtrl m_plannerTips;
  CToolTipCtrl m_calendarTips;
  BOOL m_initialised = FALSE;
  SIZE m_labelSize{0, 34};
};

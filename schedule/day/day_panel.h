// The day screen: a header with the date, the weekday and its six-day-cycle name, the day's
// stamps and seven buttons that move the date; below it the schedule view (the day's schedule
// list or the day planner), the period list and the to-do list in three slots divided by two
// bars the user drags.
#pragma once

#include "platform/afx/control_classes.h"
#include "schedule/day/day_geometry.h"
#include "schedule/day/day_lists.h"
#include "schedule/day/day_planner.h"
#include "schedule/frame/screen_panels.h"
#include "schedule/view/panel_button.h"
#include "schedule/view/panel_dialog.h"
#include "schedule/view/stamp_popup.h"
#include "schedule/view/stamp_records.h"

class CDayPanel : public CPanelDialog {
 public:
  BOOL CreatePanel(CWnd* host) { return Create(IDD_DAY_PANEL, host); }
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter works the focused button, else changes the schedule.
  void OnOK() override;
  void OnCancel() override {}

  CScheduleListPane& ScheduleList() { return m_scheduleList; }
  CPeriodListPane& PeriodList() { return m_periodList; }
  CToDoListPane& ToDoList() { return m_toDoList; }
  CDayPlanner& Planner() { return m_planner; }
  const DayLayout& Layout() const { return m_layout; }

 protected:
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  void OnScheduleView();
  void OnDateCommand(UINT command);
  void OnScheduleFocus();
  void OnPeriodFocus();
  void OnToDoFocus();
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  LRESULT OnGetDate(WPARAM, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void LayOut();
  CWnd* PaneOfSlot(int content, bool planner);
  void DrawBarFocus();
  CToDoListPane m_toDoList;
  CPeriodListPane m_periodList;
  CScheduleListPane m_scheduleList;
  CDayPlanner m_planner;
  CPanelButton m_buttons[7];
  DayLayout m_layout{};
  int m_draggedBar = 0;  // 0, or the cursor of the bar being dragged
  CToolTipCtrl m_toolTip;
  StampEntry m_stamp{};
  CTime m_stampDate;
  CStampPopup m_stampPopup;
  BOOL m_initialised = FALSE;
};

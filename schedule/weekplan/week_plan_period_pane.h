// The period pane of the week planner: the week's period schedules as bars in up to eight rows
// (each bar keeps one row over its whole span), and below the bars in every day column the
// day's entries without a time. Bars are moved, stretched, copied, marked and thrown away by
// dragging them.
#pragma once

#include "platform/afx/control_classes.h"
#include "schedule/view/record_block_list.h"
#include "platform/afx/ctime.h"
#include "schedule/week/bar_rows.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/weekplan/week_plan_geometry.h"

inline constexpr UINT IDC_WEEK_PLAN_PERIODS = 1023;

class CWeekPlanPeriodPane : public CRecordBlockList {
 public:
  // Sets the item size; the list box is already there.
  void Attach();
  // Makes the day panes on first use and reads the week's period schedules anew.
  void Load();
  // The period record shown in a row of a day; 0 when free.
  HGLOBAL BarAt(int day, int row) const { return HGLOBAL(m_bars.At(day, row)); }
  CDayListPane& DayPane(int day) { return m_panes[day]; }
  void DrawItem(LPDRAWITEMSTRUCT) override {}

 protected:
  void OnSize(UINT kind, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  LRESULT OnGetDate(WPARAM, LPARAM lParam);
  void OnLoadCommand() { Load(); }
  void OnLoadRange(UINT) { Load(); }
  DECLARE_MESSAGE_MAP()

 private:
  enum HitState { kNothing = -2, kBody = 1, kLeftEdge = 10, kRightEdge = 11 };
  void LayOut();
  void HitTest(CPoint point);
  RECT DragFrame() const;
  void DrawDragFrame();
  void Drop(CPoint point);
  int RowsShown() const;
  WeekPlanColumns Columns() const;

  CDayListPane m_panes[7];
  CTime m_dates[7];
  BarRows m_bars{7};
  int m_rowHeight = 14;
  int m_hitDay = 0;
  int m_hitRow = 0;
  int m_barStart = 0;  // the hit bar's first and last day from the week start; may lie outside 0..6
  int m_barEnd = 0;
  int m_grabDay = 0;
  int m_dragRow = 0;
  int m_dragStart = 0;
  int m_dragEnd = 0;
  HitState m_hitState = kNothing;
  int m_ruler = 30;
  bool m_loaded = false;
  bool m_frameShown = false;
};

// The summary format of the year planner: one line per period schedule of the months shown, in
// sort-key order, its mark and subject at the left and its bar on the grid's scale of four
// weeks a month. Bars are selected, opened, moved by whole weeks, copied, marked and thrown
// away by the mouse.
#pragma once

#include <vector>

#include "platform/afx/control_classes.h"
#include "schedule/view/record_block_list.h"
#include "schedule/year/plan_months.h"

class CYearPlannerGrid;

class CYearPlanSummaryChart : public CRecordBlockList {
 public:
  void Attach(CYearPlannerGrid* grid) { m_grid = grid; }
  void SetRowHeight(int height);
  int RowHeight() const { return m_rowHeight; }
  // Months built for the summary format: loads read records from then on.
  void SetInitialised() { m_initialised = true; }
  // Reads the period schedules of the months shown anew.
  void Load();
  int RecordCount() const { return m_recordCount; }
  HGLOBAL RecordOfLine(int line) const;
  // The bar of a line in the chart's client coordinates (empty when off the months shown).
  RECT BarOfLine(int line) const;
  void DrawItem(LPDRAWITEMSTRUCT) override {}

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnSize(UINT kind, int cx, int cy);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKillFocus(CWnd* next);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  void OnLoadRange(UINT) { Load(); }
  DECLARE_MESSAGE_MAP()

 private:
  enum HitState { kNothing = 0, kBody = 1, kLeftEdge = 10, kRightEdge = 11 };
  void FitFillers();
  int VisibleLines() const;
  void HitTest(CPoint point);
  int LineAt(int y) const;
  void DrawDragFrame();
  void Drop(CPoint point);
  // The chart's x of the grid's scale.
  SummaryScale LocalScale() const;

  CYearPlannerGrid* m_grid = nullptr;
  int m_rowHeight = 14;
  int m_recordCount = 0;
  bool m_initialised = false;
  int m_hitLine = -1;
  int m_hitWeek = -1;   // the week under the pointer
  int m_grabWeek = -1;
  int m_clickedWeek = -1;
  HitState m_hitState = kNothing;
  RECT m_frame{};
  bool m_frameShown = false;
  bool m_filling = false;
  int m_filledLines = 0;
};

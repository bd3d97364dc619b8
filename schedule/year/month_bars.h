// One month band of the year planner's detail format: the period schedules that touch the
// month as bars under the band's day numbers, each in the lowest of 64 rows free on all its
// days of the month. Bars are selected (in every band at once), opened, moved, stretched,
// copied, marked and thrown away by the mouse; a drag runs across the bands through the grid,
// which also reads the records of all bands at once.
#pragma once

#include <vector>

#include "data/core/rec_key.h"
#include "platform/afx/control_classes.h"
#include "schedule/week/bar_rows.h"
#include "schedule/year/plan_months.h"

class CYearPlannerGrid;

inline constexpr int kMonthBarRows = 64;

class CYearPlanMonthBars : public CListBox {
 public:
  ~CYearPlanMonthBars() override;
  // Made by the grid as its band `band`.
  void Attach(CYearPlannerGrid* grid, int band) {
    m_grid = grid;
    m_band = band;
  }
  void SetMonth(const PlanMonth& month) { m_month = month; }
  const PlanMonth& Month() const { return m_month; }
  void SetRowHeight(int height);
  int RowHeight() const { return m_rowHeight; }
  // Reads the month's period schedules anew and packs them into rows.
  void Load();
  // The same from period schedules already read for several months, in sort-key order (the
  // band keeps copies of those that touch its month).
  void LoadFrom(const std::vector<HGLOBAL>& records);
  // The record shown on a day (0 = the 1st) in a row; 0 when free.
  HGLOBAL BarAt(int day, int row) const { return HGLOBAL(m_rows.At(day, row)); }
  int RowsUsed() const { return m_rowsUsed; }
  // The period schedules of the month that found no free row: still stored, only not shown.
  int HiddenCount() const { return m_hidden; }
  // The list's x of a day's column (from the grid's strip cell); -1 for a day the month lacks.
  RECT DayColumn(int day) const;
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
  DECLARE_MESSAGE_MAP()

 private:
  enum HitState { kOutside = -2, kFreeDay = 0, kBody = 1, kLeftEdge = 10, kRightEdge = 11 };
  void FreeRecords();
  // Packs owned records (in sort-key order) into rows.
  void Pack(const std::vector<HGLOBAL>& records);
  void FillRows();
  int VisibleRows() const;
  void HitTest(CPoint point);
  void Drop(CPoint point);

  CYearPlannerGrid* m_grid = nullptr;
  int m_band = 0;
  PlanMonth m_month;
  std::vector<HGLOBAL> m_records;  // owned, in sort-key order
  BarRows m_rows{31, kMonthBarRows};
  int m_rowsUsed = 0;
  int m_hidden = 0;
  int m_rowHeight = 14;
  int m_hitDay = -1;
  int m_hitRow = -1;
  HitState m_hitState = kOutside;
  bool m_loaded = false;
  bool m_filling = false;
  int m_filledRows = 0;
};

// The month view: a weekday row and five or six weeks of day cells, each with its day number,
// six-day cycle, holiday names and a day list pane; the period schedules as bars packed in
// rows over their cells; whole-month and half-month steps from the month start day on. The
// view's list items are the displayed period schedules.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "schedule/month/month_grid.h"
#include "schedule/week/bar_rows.h"
#include "schedule/week/calendar_view.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/week/day_marks.h"

inline constexpr UINT IDC_MONTH_VIEW = 1013;

class CMonthView : public CCalendarView {
 public:
  static constexpr int kCells = 42;

  CMonthView();
  ~CMonthView() override;
  // Moves the display month as a screen command asks and reads the cells anew.
  void Navigate(UINT command);
  void Reload() override;

  CTime CellDate(int cell) const { return m_dates[cell]; }
  const DayMarks& Marks(int cell) const { return m_marks[size_t(cell)]; }
  RECT CellRect(int cell) const { return m_cellRects[cell]; }
  bool IsOutside(int cell) const { return m_grid.Outside(m_dates[cell]); }
  int VisibleCells() const { return m_grid.visibleCells; }
  int HalfMonth() const { return m_half; }
  CTime Anchor() const { return m_grid.anchor; }
  HGLOBAL BarAt(int cell, int row) const { return HGLOBAL(m_bars.At(cell, row)); }
  CDayListPane& Pane(int cell) { return m_panes[cell]; }

 protected:
  CalendarLayout CellLayout() const override;
  CTime DateOfCell(int cell) const override { return m_dates[cell]; }
  HGLOBAL BarIn(int cell, int row) const override { return BarAt(cell, row); }
  CDayListPane* PaneIn(int cell) override { return &m_panes[cell]; }
  int PaneCount() const override { return kCells; }
  // Left and Right by a day, Up and Down by a week.
  int KeyStep(int cell, UINT key) const override;
  RECT CursorBand(int cell) const override;
  const StampEntry* StampsOf(int cell) const override { return m_marks[size_t(cell)].stamps; }
  RECT StampSquare(int cell, int slot) const override;
  bool StampsAtBottom() const override { return true; }

  void Paint(HDC dc, int width, int height) override;
  void OnSize(UINT type, int cx, int cy);
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  void OnScreenCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void SetDates(CTime base);
  void Layout();
  void PaintCell(HDC dc, int cell);

  CDayListPane m_panes[kCells];
  CTime m_dates[kCells];
  std::vector<DayMarks> m_marks = std::vector<DayMarks>(kCells);
  RECT m_cellRects[kCells] = {};
  BarRows m_bars{kCells};
  HBRUSH m_grey = 0;
  MonthGrid m_grid;
  CTime m_scroll;  // the scroll reference date
  int m_half = 0;
};

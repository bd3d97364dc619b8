// The week schedule view: the seven days of the week holding the current date in six boxes
// (the last two days share one), each with its heading (date, weekday, six-day cycle, holiday
// names, stamps), the week's period schedules as bars packed in rows over their days, and a day list
// pane under the bars. The view's list items are the week's period schedules.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "schedule/week/bar_rows.h"
#include "schedule/week/calendar_view.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/week/day_marks.h"

inline constexpr UINT IDC_WEEK_VIEW = 1013;

class CWeekView : public CCalendarView {
 public:
  static constexpr int kDays = 7;

  // The first day of the week holding `date`, from the week start day of the preferences.
  static CTime FirstDayOfWeek(CTime date);

  // Reads the week of the current date anew: dates, holidays, bars, the panes' lists.
  void Reload() override;

  CTime DayDate(int day) const { return m_dates[day]; }
  const DayMarks& Marks(int day) const { return m_marks[size_t(day)]; }
  RECT DayRect(int day) const { return m_dayRects[day]; }
  CDayListPane& Pane(int day) { return m_panes[day]; }
  // The period schedule in a bar row of a day; 0 when none.
  HGLOBAL BarAt(int day, int row) const { return HGLOBAL(m_bars.At(day, row)); }
  int BarRowsShown() const { return m_rowsShown; }

 protected:
  CalendarLayout CellLayout() const override { return {kDays, m_dayRects, m_headingHeight, m_rowHeight, m_rowsShown}; }
  CTime DateOfCell(int cell) const override { return m_dates[cell]; }
  HGLOBAL BarIn(int cell, int row) const override { return BarAt(cell, row); }
  CDayListPane* PaneIn(int cell) override { return &m_panes[cell]; }
  int PaneCount() const override { return kDays; }
  // Left and Right by a day; Up and Down between the two rows of boxes, and between the last
  // two days that share a box.
  int KeyStep(int cell, UINT key) const override;
  RECT CursorBand(int cell) const override;
  const StampEntry* StampsOf(int cell) const override { return m_marks[size_t(cell)].stamps; }
  RECT StampSquare(int cell, int slot) const override;
  bool StampsAtBottom() const override { return false; }

  void Paint(HDC dc, int width, int height) override;
  void OnSize(UINT type, int cx, int cy);
  void OnScreenCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void Layout();
  void PaintHeading(HDC dc, int day);

  CDayListPane m_panes[kDays];
  CTime m_dates[kDays];
  std::vector<DayMarks> m_marks = std::vector<DayMarks>(kDays);
  RECT m_dayRects[kDays] = {};
  BarRows m_bars{kDays};
  int m_rowsShown = 0;
};

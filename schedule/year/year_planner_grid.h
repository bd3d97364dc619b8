// The year planner: one to twelve months from a first month, either as month bands (a strip of
// day numbers under a weekday header with the month's bars below, detail format) or as one
// line per period schedule on a scale of four weeks a month (summary format). The grid paints
// the header, strips and scale, picks days or weeks for new period schedules, moves its months
// and tracks a bar dragged across the bands.
#pragma once

#include <array>

#include "data/core/rec_key.h"
#include "platform/afx/control_classes.h"
#include "schedule/view/record_block_list.h"
#include "platform/afx/ctime.h"
#include "schedule/year/month_bars.h"
#include "schedule/year/plan_months.h"
#include "schedule/year/summary_chart.h"

inline constexpr UINT IDC_YEAR_PLANNER = 1013;
inline constexpr UINT kFirstMonthBarsId = 10000;
inline constexpr UINT kSummaryChartId = 10012;
inline constexpr int kPlanHeaderHeight = 16;
inline constexpr int kSummaryLabelWidth = 120;

class CYearPlannerGrid : public CListBox {
 public:
  // The months the planner shows.
  bool IsSummary() const { return m_summary; }
  int Shown() const { return m_shown; }
  const PlanMonths& Months() const { return m_months; }
  CTime FirstMonth() const { return m_firstMonth; }
  CYearPlanMonthBars& Band(int band) { return m_bars[size_t(band)]; }
  CYearPlanSummaryChart& Chart() { return m_chart; }
  int CellWidth() const { return m_cellWidth; }
  int LabelWidth() const { return m_labelWidth; }
  // The strip cell of a day (1-based) of a band in the grid's client coordinates; empty for a
  // day the month lacks or a band not shown.
  RECT DayCell(int band, int day) const;
  bool IsHoliday(int band, int day) const;
  SummaryScale Scale() const;

  // The record selected in the month bands, one for all of them.
  const RecKey& SelectedRecord() const { return m_selectedKey; }
  void SelectRecord(const RecKey& key);
  // A band's day becomes the selected day and the current date.
  void SelectDay(int band, int day);
  // The week under a chart point shown selected on the scale (-1: none shown).
  void ShowWeek(int week);
  // Whether the selected day (detail) or the current date's week (summary) is drawn.
  void ShowSelection(bool shown);
  // The current date as a day number, and the day number of a band's day (1-based).
  int32_t CurrentDay() const;
  int32_t DayNumberAt(int band, int day) const;
  // The band showing a day number, -1 when none of the shown ones.
  int BandOfDay(int32_t day) const;
  void SetCurrentDay(int32_t day);

  // A bar grabbed in a band on `day` (1-based) at list line `line`: its record's first and last
  // day numbers, and whether it is moved (1) or stretched at its start (10) or end (11).
  void BeginBarDrag(int band, int day, int line, int32_t start, int32_t end, int state);
  // The pointer (screen coordinates) over the bands: the frame follows; FALSE when no day lies
  // under it.
  BOOL TrackBarDrag(POINT screen);
  void EndBarDrag();
  bool Dragging() const { return m_drag.band >= 0; }
  // The list line the dragged bar was grabbed at.
  int DragLine() const { return m_drag.line; }
  // The dates the drag reached, as day numbers; the grab day number.
  int32_t DragStart() const { return m_drag.newStart; }
  int32_t DragEnd() const { return m_drag.newEnd; }
  int32_t DragPointer() const { return m_drag.pointer; }
  int32_t GrabDate() const { return m_drag.grab; }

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
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  void OnViewCommand();
  void OnFormatCommand(UINT command);
  void OnNavigate(UINT command);
  void OnToday();
  void OnHolidaysChanged(UINT);
  void OnSettingsChanged(UINT);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  struct BarDrag {
    int band = -1;
    int day = 0;
    int line = 0;
    int state = 0;
    int32_t grab = 0;
    int32_t start = 0;
    int32_t end = 0;
    int32_t newStart = 0;
    int32_t newEnd = 0;
    int32_t pointer = 0;
    bool frameShown = false;
  };
  void CreateChildren();
  void ApplyFormat();
  void LayOut();
  void BuildMonths();
  void SetFirstMonth(int year, int month, int day);
  void ReadHolidays();
  void ReloadChildren();
  void SetRowHeights();
  void PaintDetail(HDC dc, const RECT& client);
  void PaintSummary(HDC dc, const RECT& client);
  // The band and day (1-based) of a strip cell under a point; false when none.
  bool DayAt(POINT point, int* band, int* day) const;
  void DrawDays(HDC dc, int32_t from, int32_t to);  // inverts a range of days band by band
  void ShowRange(int32_t from, int32_t to);
  void HideRange();
  void ShowWeeks(int from, int to);
  void HideWeeks();
  void InvalidateBands();
  void NewPeriod(int32_t from, int32_t to);

  bool m_summary = false;
  int m_shown = 1;
  int m_selectedBand = 0;
  int m_selectedDay = 1;  // the day of the month kept when the months move
  int m_cellWidth = 1;
  int m_rowHeight = 1;   // a band's height
  int m_stripHeight = 1;
  int m_labelWidth = 0;
  int m_scrollWidth = 16;
  int m_scrollHeight = 16;
  bool m_buttonDown = false;
  std::array<CYearPlanMonthBars, kPlanBands> m_bars;
  CYearPlanSummaryChart m_chart;
  // A hidden sorted list the grid reads the period schedules of all its bands into at once, in
  // the order the bands pack them.
  CRecordBlockList m_carrier;
  bool m_childrenCreated = false;
  std::array<uint32_t, kPlanBands> m_holidayMasks{};
  PlanMonths m_months{};
  CTime m_firstMonth;
  RecKey m_selectedKey{};
  // The day range being picked (day numbers) and whether it, the selected day or a week range
  // is drawn.
  int32_t m_anchor = 0;
  int32_t m_rangeFrom = 0;
  int32_t m_rangeTo = 0;
  bool m_rangeShown = false;
  bool m_selectionShown = false;
  bool m_selectionDue = false;
  int m_clickedWeek = -1;
  int m_weekFrom = -1;
  int m_weekTo = -1;
  bool m_weeksShown = false;
  bool m_weekDue = false;
  BarDrag m_drag;
};

// The year calendar: the twelve months of the current date's year as small month calendars,
// four by three, with Saturdays, Sundays, holidays and today in their styles and the period
// schedules laid over the days, at most one a day (the first in sort-key order). Days and
// ranges are picked for new period schedules; periods are moved, stretched, marked, opened and
// thrown away by the mouse.
#pragma once

#include <array>

#include "platform/afx/control_classes.h"
#include "schedule/view/record_block_list.h"

inline constexpr int kCalendarDays = 366;

class CYearCalendarView : public CRecordBlockList {
 public:
  // Reads the year's holidays and period schedules anew.
  void Reload();
  int Year() const { return m_year; }
  int Days() const { return m_days; }
  // The period shown on a day of the year (0 = 1 January); 0 when none.
  HGLOBAL PeriodOnDay(int day) const { return day >= 0 && day < m_days ? m_dayPeriods[size_t(day)] : HGLOBAL(0); }
  // The cell of a day as last painted.
  const RECT& DayRect(int day) const { return m_dayRects[size_t(day) % kCalendarDays]; }
  bool IsHoliday(int day) const;
  // The selected days; -1 when none.
  int SelectionFirst() const { return m_first; }
  int SelectionLast() const { return m_last; }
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
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  void OnViewCommand() { Reload(); }
  void OnReloadCommand(UINT);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  enum HitMode { kOutside = -2, kFreeDay = 0, kPeriod = 1, kStartEdge = 10, kEndEdge = 11 };
  void LayOutDays();
  int DayAt(POINT point) const;
  void HitTest(POINT point);
  void Select(int anchor, int first, int last);
  void SetCurrentDay(int day);
  int CurrentDayIndex() const;
  void NewPeriod(int first, int last);
  void SelectLineOf(HGLOBAL record);
  void PeriodSpan(HGLOBAL record, int* first, int* last) const;

  std::array<RECT, kCalendarDays> m_dayRects{};
  std::array<uint32_t, 12> m_holidayMasks{};
  std::array<HGLOBAL, kCalendarDays> m_dayPeriods{};
  int m_year = 0;
  int m_days = 365;
  int m_anchor = -1;
  int m_first = -1;
  int m_last = -1;
  int m_pressedDay = -1;
  int m_periodFirst = -1;
  int m_periodLast = -1;
  HitMode m_mode = kOutside;
  HGLOBAL m_hitPeriod = 0;
  bool m_loaded = false;
};

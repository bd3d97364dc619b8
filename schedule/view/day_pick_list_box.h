// A multi-column list of day numbers for picking days of a month (repeat and holiday rules):
// a 7 x 5 grid of days 1 to 31, or a month's calendar of 7 weekday columns by 6 weeks. A
// line's item data is its day in the low 16 bits (0: an empty cell); bit 31 marks the day,
// which is drawn in red.
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"

inline constexpr uint32_t kMarkedDay = 0x80000000u;

class CDayPickListBox : public CListBox {
 public:
  // Days 1 to `dayCount` in the grid, the cells after them empty; the caret on line 0.
  void InitMonthDays(int dayCount);
  // The date's month as a calendar; the caret on day 1.
  void InitMonthCalendar(CTime date);
  // Bit (day - 1) of every selected day.
  uint32_t GetSelMask();
  // Without bit 31: selects exactly the days of the mask. With it: marks the days of the mask
  // (and unmarks the others) without changing the selection. The caret goes to day 1.
  void SetSelMask(uint32_t mask);
  // The line that shows `day`; -1 when none.
  int LineOfDay(int day);

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void Layout(int rows);
  int DayAt(int line);

  CTime m_month;
};

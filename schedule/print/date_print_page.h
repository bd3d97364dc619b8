// The page bases of the date layouts: a grid of cells with the holiday test, and the schedule
// print settings (paper, fonts, options) with the colours and fonts that depend on a date.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "schedule/print/print_page.h"

class CGridPrintPage : public CPrintPage {
 public:
  using CPrintPage::CPrintPage;

  // The origin of row `row` (rows `lineHeight` high) moved `x` right, plus `column` columns
  // and `dy` down; also kept as `position`.
  virtual CPoint GetCellPoint(int lineHeight, int column, int x, int row, int columnWidth, int dy);
  virtual CPoint GetRowOrigin(int lineHeight, int x, int row);
  // The holiday table's masks of the date's year mark the date (years 1987 to 2032 only).
  virtual BOOL IsHoliday(CTime date);

 private:
  // Each date's mark, read once: the pages ask for it in every cell of a date, and the year plan
  // on each of its sheets again. By day number.
  std::unordered_map<int32_t, bool> holidays_;
};

class CDatePrintPage : public CGridPrintPage {
 public:
  // Takes the paper, fonts and options of the schedule print settings.
  CDatePrintPage(CDC* dc, int copies, time_t first, time_t last);

  COLORREF GetWeekdayColor(int dayIndex) override;
  COLORREF GetDateColor(CTime date) override;
  CFont* SelectWeekdayFont(CFont* font, int width, int height, int dayIndex) override;
  CFont* SelectDayFont(CFont* font, int width, int height, CTime date) override;
  CFont* SelectTextFont(CFont* font, int width, int height) override;
  CFont* SelectTextDayFont(CFont* font, int width, int height, CTime date) override;

  int fillHolidays = 0;

 protected:
  // A page of the to-do print settings (its paper, fonts and options are the caller's to take).
  struct ToDoSettings {};
  CDatePrintPage(CDC* dc, int copies, int layoutValue1, int layoutValue2, ToDoSettings);

 private:
  // The style of a date: holiday, Sunday, Saturday or none.
  const DAYSTYLE* DayStyle(CTime date);
  CFont* SelectStyled(CFont* font, const FONTBLOCK& block, const BYTE* style, int width, int height);
};

// Fonts of the schedule print settings.
inline constexpr int kDateFont = 0;      // dates and headings
inline constexpr int kContentFont = 1;   // contents
inline constexpr int kCalendarFont = 2;  // calendar and titles

// The base of the layouts that draw a date range as week rows of day cells: anniversaries take
// the first line of their day, period schedules are packed as bars into lines free on every day
// they cover, then each day's schedules and to-dos fill the lines left, each kind only where
// the layout prints it.
#pragma once

#include <array>
#include <vector>

#include "schedule/print/date_print_page.h"

// One word a day of the drawn range; bit n: line n of the day's cell is taken.
using LineMask = std::array<DWORD, 366>;

class CSchedulePrintPage : public CDatePrintPage {
 public:
  using CDatePrintPage::CDatePrintPage;

  // Draws the days from `first` to `last` (a range starting outside 1988 to 2031 draws nothing).
  virtual void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                         CTime monthDate);
  // Draws a period's bar from `day` to the end of its week row; the result is the days drawn.
  virtual int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                            const PeriodScheduleRecord* period);
  virtual void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text,
                                const ScheduleRecord* schedule, int lines);
  virtual void DrawToDoItem(int line, LineMask& mask, CTime first, CTime day, CString heading, CString text,
                            const ToDoRecord* todo, int lines, BOOL outsideMonth);
  virtual BOOL PrintsPeriods();
  virtual BOOL PrintsSchedules();
  virtual BOOL PrintsToDos();
  // Lines of item text a day's cell holds.
  virtual int GetLinesPerCell(CTime day, int lineHeight);
  virtual void DrawPeriods(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                           CTime monthDate);
  virtual void DrawSchedules(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                             CTime monthDate);
  virtual void DrawToDos(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                         CTime monthDate);

  // Fill `records` with copies of the range's entries in display order.
  void CollectPeriods(CTime first, CTime last);
  void CollectSchedules(CTime first, CTime last);
  void CollectToDos(CTime day);
  // Frees the collected copies.
  void FreeRecords();

  // A range printed a week a page: the first day of page `page`'s week (from 1), and the weeks
  // that hold a day of the range.
  CTime WeekOfPage(int page);
  int CountWeekPages();
  // The heading of `day` on one line from `topLeft`, `width` wide: day number and weekday (on a
  // filled box for a holiday when holidays are filled), six-day-cycle name and the first
  // holiday or anniversary name; the result is the line's height.
  int DrawWeekDayHeading(CTime day, CPoint topLeft, int width);

  // The colour of a timed schedule's box in a plan's hour grid: its group's colour, else its
  // category's, else white; black when printing in black.
  COLORREF GetBoxColor(HGLOBAL categoryTable, int count, DWORD categoryKey, DWORD divisionKey) const;
  // A timed schedule's box: filled with `colour` when banners are filled, else framed, with its
  // subject wrapped inside when the options print subjects.
  void DrawScheduleBox(const CRect& box, COLORREF colour, const ScheduleRecord* schedule);

 protected:
  static CTime DayOf(const RecordDate& date);
  // The names of the holiday and anniversary rules of the shown divisions on `day`.
  std::vector<CString> ShownRuleNames(CTime day);
  // The days from the first day of the range to `day`.
  static int DayIndex(CTime first, CTime day);
  // The top left corner of the first item line of `day`'s cell.
  virtual CPoint CellOrigin(CTime first, CTime day);
  // A period's bar in `bar`: filled with the text colour when banners are filled, else framed,
  // with its subject when the options print it.
  void DrawBar(const CRect& bar, const PeriodScheduleRecord* period);
  // The lowest line below `limit` free on every day from `from` to `to`; `limit` when none is.
  static int FreeLine(const LineMask& mask, int from, int to, int limit);
  // One past the highest taken line below `limit`; 0 when none is taken.
  static int NextLine(const LineMask& mask, int day, int limit);
  static void TakeLine(LineMask& mask, int day, int line);
  // A schedule's start and end time ("09:00～10:30 ", or the start alone as the time option
  // asks); empty unless it has both.
  CString ScheduleTimes(const ScheduleRecord* schedule) const;
  // Its times and category as the print switches ask.
  CString ScheduleText(const ScheduleRecord* schedule) const;
  // A to-do's text on the line `item`, in its colour, after its priority mark's filled box when
  // the options show the mark.
  void DrawToDoText(CRect item, CString text, const ToDoRecord* todo, BOOL outsideMonth);
};

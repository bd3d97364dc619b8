// The calendar layouts: a month a page as week rows of day cells with day numbers, six-day-cycle
// names and holiday names (and, as the month schedule, the entries of each day), and a year a
// page as twelve small month calendars.
#pragma once

#include "schedule/print/schedule_print_page.h"

class CMonthCalendarPrintPage : public CSchedulePrintPage {
 public:
  CMonthCalendarPrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  // The calendar alone prints no entries.
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;

  int monthStartDay = 1;
  int dayHeadingHeight = 0;

 protected:
  // The first and last day of page `page` (from 1).
  void PageDays(int page, CTime* first, CTime* last) const;

 private:
  // The names of the holiday and anniversary rules of the shown divisions on `day`.
  CString RuleNames(CTime day);
  int monthOffset_ = 0;
};

class CMonthSchedulePrintPage : public CMonthCalendarPrintPage {
 public:
  using CMonthCalendarPrintPage::CMonthCalendarPrintPage;

  BOOL PrintsPeriods() override;
  BOOL PrintsSchedules() override;
  BOOL PrintsToDos() override;
  int GetLinesPerCell(CTime day, int lineHeight) override;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;
};

class CYearCalendarPrintPage : public CDatePrintPage {
 public:
  CYearCalendarPrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  // The top left corner of month box `monthIndex` (0 to 11) of boxes `boxWidth` by `boxHeight`.
  CPoint GetRowOrigin(int monthIndex, int boxWidth, int boxHeight) override;

  // Month boxes across the page by the year calendar type.
  int Columns() const;
};

// Schedule print layouts.
inline constexpr int kMonthScheduleLayout = 4;
inline constexpr int kMonthCalendarLayout = 7;
inline constexpr int kYearCalendarLayout = 8;

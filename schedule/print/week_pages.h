// The week layouts: a week a page with a heading for each day (day number, weekday, six-day-cycle
// name, holiday or anniversary name). The week calendar is an empty form, as six boxes (three a
// row, the last two days of the week sharing the last box) or as seven ruled rows; the week
// schedule writes the week's period schedules, schedules and to-dos into the six boxes.
#pragma once

#include "schedule/print/schedule_print_page.h"

class CWeekCalendarPrintPage : public CSchedulePrintPage {
 public:
  CWeekCalendarPrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  // The rows layout: the row origin alone; the boxes layout: the origin of box `index` (the
  // day's place in the week, 0 to 6) of boxes `width` wide and `dy` high.
  CPoint GetCellPoint(int lineHeight, int index, int x, int row, int width, int dy) override;
  // The calendar alone prints no entries.
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;

  virtual void DrawWeekBoxes(int page);
  virtual void DrawWeekRows(int page);

  // Whether the page draws seven rows instead of the six boxes.
  bool DrawsRows() const;

  int dayHeadingHeight = 0;
  CTime weekFirst;

 protected:
  // Items start just below their day's heading in its box.
  CPoint CellOrigin(CTime first, CTime day) override;

  int layout;

 private:
  // The header with the week's title and its year and month; the drawing area then starts below.
  void DrawWeekHeader(int page);
};

class CWeekSchedulePrintPage : public CWeekCalendarPrintPage {
 public:
  CWeekSchedulePrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;
  // Draws up to the end of the box row; a bar of the second row whose line lies below the
  // half box of the sixth day stops before that day.
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override;
  BOOL PrintsPeriods() override;
  BOOL PrintsSchedules() override;
  BOOL PrintsToDos() override;
  // The lines of the day's box below its heading (the last two days have half a box each).
  int GetLinesPerCell(CTime day, int lineHeight) override;
};

// Schedule print layouts.
inline constexpr int kWeekScheduleLayout = 2;
inline constexpr int kWeekCalendarLayout = 6;

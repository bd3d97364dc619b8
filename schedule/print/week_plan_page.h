// The week plan: a week a page, seven day columns right of an hour-number column. Each column
// holds its day's heading, an hour grid over three quarters of the height below it, in which
// timed schedules are boxes in up to three lanes, and below the grid the day's lines: schedules
// without a time, period schedules as bars over the days they cover, and to-dos.
#pragma once

#include <array>

#include "schedule/print/plan_slots.h"
#include "schedule/print/schedule_print_page.h"

class CWeekPlanPrintPage : public CSchedulePrintPage {
 public:
  CWeekPlanPrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  // Timed schedules go into their day's grid as boxes, the others onto the day's lines.
  void DrawSchedules(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                     CTime monthDate) override;
  // A bar up to the end of the week; one reaching below the page is not drawn.
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override;
  void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text,
                        const ScheduleRecord* schedule, int lines) override;
  void DrawToDoItem(int line, LineMask& mask, CTime first, CTime day, CString heading, CString text,
                    const ToDoRecord* todo, int lines, BOOL outsideMonth) override;
  BOOL PrintsPeriods() override;
  BOOL PrintsSchedules() override;
  BOOL PrintsToDos() override;
  int GetLinesPerCell(CTime day, int lineHeight) override;

  // The lane (1 to 3) free in every slot from `first` to `last` of the day being drawn, now
  // taken; -1 when none is.
  int AllocateLane(int first, int last);
  // The most lanes the timed schedules of `day` take (0 without one).
  int CountLanes(CTime day);
  void DrawWeekHourGrid(int firstHour, int lastHour);

  int headerRowHeight = 0;
  int hourHeight = 0;
  int timeColumnWidth = 0;
  SlotMask slotMask{};
  std::array<int, 7> laneCounts{};
  int firstSlot = 0;
  int lastSlot = 95;
  int hours = 24;

 protected:
  // Item lines start below the hour grid in the day's column.
  CPoint CellOrigin(CTime first, CTime day) override;

 private:
  // The left edge of day column `column` (1 to 7).
  int ColumnLeft(int column) const;
  // Whether `lines` item lines from `top`, `lineHeight` high each, end within the drawing area.
  bool Fits(int top, int lines, int lineHeight) const;
};

inline constexpr int kWeekPlanLayout = 3;

// The day layouts: a page a day with a heading (day number, year and month, six-day-cycle name,
// weekday) over a framed body. The day schedule lists the day's schedules in the upper three
// quarters of the left half, its period schedules below them and its to-dos in the right half;
// the day plan puts the timed schedules into an hour grid of up to three lanes instead.
#pragma once

#include <array>

#include "schedule/print/plan_slots.h"
#include "schedule/print/schedule_print_page.h"

class CDaySchedulePrintPage : public CSchedulePrintPage {
 public:
  CDaySchedulePrintPage(CDC* dc, int copies, time_t first, time_t last);

  void DrawPage(int page) override;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries, BOOL monthMode,
                 CTime monthDate) override;
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override;
  void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text,
                        const ScheduleRecord* schedule, int lines) override;
  void DrawToDoItem(int line, LineMask& mask, CTime first, CTime day, CString heading, CString text,
                    const ToDoRecord* todo, int lines, BOOL outsideMonth) override;
  BOOL PrintsPeriods() override { return TRUE; }
  BOOL PrintsSchedules() override { return TRUE; }
  BOOL PrintsToDos() override { return TRUE; }
  int GetLinesPerCell(CTime day, int lineHeight) override;

  int headerHeight = 0;
  int periodLine = 0;
  int scheduleLine = 0;
  int toDoLine = 0;

 protected:
  CTime PageDay(int page) const;
  // The heading of `day` at the top of the drawing area, which then shrinks to the body below.
  void DrawDayHeading(CTime day);
  // The names of the day's holidays and anniversaries, each on the next line of the box whose
  // line `counter` counts, from `top`, `width` wide.
  void DrawRuleNames(CTime day, int top, int width, int& counter);
  // The line height of the contents font.
  int ContentLineHeight();
  // The body: the drawing area below the heading.
  CRect Body() const { return CRect(drawArea.TopLeft(), cellSize); }
};

class CDayPlanPrintPage : public CDaySchedulePrintPage {
 public:
  using CDaySchedulePrintPage::CDaySchedulePrintPage;

  void DrawPage(int page) override;
  void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text,
                        const ScheduleRecord* schedule, int lines) override;

  // The lane (1 to 3) free in every slot from `first` to `last`, now taken; -1 when none is.
  int AllocateLane(int first, int last);
  // The most lanes the timed schedules of `day` take (0 without one).
  int CountLanes(CTime day);
  void DrawHourGrid(int firstHour, int lastHour, int hours);

  int hourHeight = 0;
  int timeColumnWidth = 0;
  SlotMask slotMask{};
  int laneCount = 0;
  int firstSlot = 0;
  int lastSlot = 95;
  int timedDrawn = 0;
  CTime planDay;
};

inline constexpr int kDayScheduleLayout = 0;
inline constexpr int kDayPlanLayout = 1;

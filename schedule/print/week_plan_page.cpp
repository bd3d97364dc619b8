/*
 * Prints a week a page as a timetable: seven day columns with an hour grid, and below it the
 * entries without a time. DrawPage counts each day's lanes, lays out the columns, headings and
 * hour height in that order, and then passes the week to the inherited DrawRange. The item methods
 * place their output from these shared measures, so they give right positions only after that
 * layout is done. Timed schedules become boxes side by side in lanes, while the rest are written
 * line by line under the grid.
 */
#include "schedule/print/week_plan_page.h"

#include <algorithm>
#include <ctime>

#include "data/settings/data_prefs.h"
#include "platform/base/clock.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"
#include "util/record_dates.h"

namespace {

// Upper bound for the text lines of a day.
constexpr int kMostLines = 32;
constexpr COLORREF kQuarterLineColour = RGB(0xC0, 0xC0, 0xC0);

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

CWeekPlanPrintPage::CWeekPlanPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CSchedulePrintPage(printer, copyCount, first, last) {
  // Has to be set before the count, which goes by the weekday that begins a week.
  weekStart = dataPrefs != nullptr ? dataPrefs->bytes178[0] : 0;
  pageCount = CountWeekPages();
}

// The week view's switches of what it shows.
BOOL CWeekPlanPrintPage::PrintsSchedules() { return dataPrefs != nullptr && dataPrefs->longs118[0] != 0; }
BOOL CWeekPlanPrintPage::PrintsPeriods() { return dataPrefs != nullptr && dataPrefs->longs118[1] != 0; }
BOOL CWeekPlanPrintPage::PrintsToDos() { return dataPrefs != nullptr && dataPrefs->longs118[2] != 0; }

int CWeekPlanPrintPage::GetLinesPerCell(CTime, int lineHeight) {
  if (lineHeight <= 0) return 0;
  // Counts lines over the whole column below the heading, hour grid included. Entries start under
  // the grid, so Fits makes the final decision at the bottom of the page.
  return std::clamp((cellSize.cy - headerRowHeight) / lineHeight, 0, kMostLines);
}

int CWeekPlanPrintPage::AllocateLane(int first, int last) { return AllocateSlotLane(slotMask, first, last); }

// Fills and empties the shared records, so it must not be called while another method is still
// going through them.
int CWeekPlanPrintPage::CountLanes(CTime day) {
  CollectSchedules(day, day);
  const int most = CountTimedLanes(records);
  FreeRecords();
  return most;
}

int CWeekPlanPrintPage::ColumnLeft(int column) const {
  // Columns count from 1. With the area at 50, a time column of 40 and days 100 wide, column 3
  // starts at 50 + 40 + 200 = 290.
  return drawArea.left + timeColumnWidth + (column - 1) * cellSize.cx;
}

CPoint CWeekPlanPrintPage::CellOrigin(CTime, CTime day) {
  // Entries without a time start below the last hour row.
  return CPoint(ColumnLeft(GetWeekdayColumn(day.GetDayOfWeek())), drawArea.top + headerRowHeight + hours * hourHeight);
}

bool CWeekPlanPrintPage::Fits(int top, int lines, int lineHeight) const {
  // A last line that ends exactly on the bottom edge still fits.
  return top + lines * lineHeight <= drawArea.bottom;
}

void CWeekPlanPrintPage::DrawPage(int page) {
  CPrintPage::DrawPage(page);
  firstSlot = QuarterOf(dayStartMinute);
  lastSlot = QuarterOf(dayEndMinute);
  // At least 1, because the hour height is divided by it below.
  hours = std::max(1, HourOf(dayEndMinute) - HourOf(dayStartMinute));
  const CTime weekFirst = WeekOfPage(page);
  // Lanes are counted before any drawing, since a box's width depends on how many lanes its day
  // needs in the end.
  for (int k = 0; k < 7; ++k) laneCounts[size_t(k)] = CountLanes(AddDays(weekFirst, k));
  if (dc == nullptr) return;

  CString title;
  title.Format("%d-%d", weekFirst.GetDay(), AddDays(weekFirst, 6).GetDay());
  const CSize extent = DrawHeader(title, TRUE, nullptr);
  {
    CFont font;
    CFont* before = SelectDayFont(&font, 0, IsSystemNotebookForm() ? 9 : 14, CTime(1987, 1, 1, 0, 0, 0));
    CRect label(drawArea.left + extent.cx + 4, drawArea.top + 1, drawArea.right - 2, drawArea.top + extent.cy + 2);
    const CString month = CDatedText(weekFirst.GetYear(), weekFirst.GetMonth(), weekFirst.GetDay(), 0, 0, 0, -1, 0)
                              .FormatEraDate("%y年%#m月");
    dc->DrawText(month, month.GetLength(), &label, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
  }
  drawArea.top += extent.cy;

  dc->SetTextColor(0);
  {
    CFont numbers;
    // CreatePointFont takes tenths of a point, so this is an 8 point font. DrawWeekHourGrid uses
    // the same one, which keeps the hour numbers within the column measured here.
    numbers.CreatePointFont(80, "標準明朝", dc);
    CFont* before = dc->SelectObject(&numbers);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    // Room for two characters of the widest kind, enough for a two-digit hour.
    timeColumnWidth = 2 * metrics.tmMaxCharWidth;
    dc->SelectObject(before);
  }
  // Needs the time column's width; ColumnLeft in turn needs this cell size.
  cellSize = CSize((drawArea.Width() - timeColumnWidth) / 7, drawArea.Height());
  for (int column = 1; column <= 7; ++column)
    Line(dc, ColumnLeft(column), drawArea.top, ColumnLeft(column), drawArea.bottom);
  // Without the empty brush, the frame would paint over the column lines just drawn.
  HGDIOBJ brush = dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&drawArea);
  dc->SelectObject(brush);

  for (int k = 0; k < 7; ++k)
    headerRowHeight = DrawWeekDayHeading(AddDays(weekFirst, k), CPoint(ColumnLeft(k + 1), drawArea.top), cellSize.cx);
  // Three quarters of the height below the headings go to the hours and the rest to entries
  // without a time. A column of 900 with a heading of 20 and 10 hours gives 880 * 3 / 4 / 10 = 66
  // an hour.
  hourHeight = ((cellSize.cy - headerRowHeight) * 3 / 4) / hours;
  Line(dc, drawArea.left, drawArea.top + headerRowHeight, drawArea.right, drawArea.top + headerRowHeight);
  DrawWeekHourGrid(HourOf(dayStartMinute), HourOf(dayEndMinute));
  DrawRange(weekFirst, AddDays(weekFirst, 6), 0, 0, FALSE, FALSE, CTime());
}

void CWeekPlanPrintPage::DrawWeekHourGrid(int firstHour, int lastHour) {
  const int gridTop = drawArea.top + headerRowHeight;
  const int timeRight = drawArea.left + timeColumnWidth;
  dc->SetTextColor(0);
  CFont numbers;
  numbers.CreatePointFont(80, "標準明朝", dc);
  CFont* before = dc->SelectObject(&numbers);
  // Keeps the hours within one day, 0 to 24.
  firstHour = std::max(firstHour, 0);
  lastHour = std::min(lastHour, 24);
  for (int h = firstHour, row = 0; h < lastHour; ++h, ++row) {
    CString number;
    number.Format("%d", h);
    CRect cell(drawArea.left, gridTop + row * hourHeight, timeRight, gridTop + (row + 1) * hourHeight);
    dc->DrawText(number, number.GetLength(), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // Runs through lastHour itself, so the last hour gets a closing line. Two lines next to each
  // other make the hour rule thicker than the half-hour one.
  for (int h = firstHour, row = 0; h <= lastHour; ++h, ++row) {
    const int y = gridTop + row * hourHeight;
    Line(dc, drawArea.left, y, drawArea.right, y);
    Line(dc, drawArea.left, y + 1, drawArea.right, y + 1);
  }
  for (int h = firstHour, row = 0; h < lastHour; ++h, ++row) {
    const int y = gridTop + hourHeight / 2 + row * hourHeight;
    Line(dc, timeRight, y, drawArea.right, y);
  }
  CPen dashed(PS_DASH, 1, kQuarterLineColour);
  CPen* oldPen = dc->SelectObject(&dashed);
  for (int half = firstHour * 2, row = 0; half < lastHour * 2; ++half, ++row) {
    // Two lines an hour, at a quarter past and a quarter to: with an hour height of 60 they fall
    // at 15, 45, 75 and so on.
    const int y = gridTop + hourHeight / 4 + row * hourHeight / 2;
    Line(dc, timeRight, y, drawArea.right, y);
  }
  // The pen and the font are locals, so both are deselected before they are destroyed.
  dc->SelectObject(oldPen);
  dc->SelectObject(before);
}

// Goes through the days one at a time, loading and freeing the records for each. A schedule with a
// time becomes a box in the grid, and one without takes the next free line below it.
void CWeekPlanPrintPage::DrawSchedules(CTime first, CTime last, int width, int height, LineMask& mask, BOOL,
                                       CTime) {
  const time_t now = ClockSeconds();
  for (CTime day = first; day <= last; day = AddDays(day, 1)) {
    CollectSchedules(day, day);
    // Lanes are allocated in the order they were counted in.
    slotMask.fill(0);
    // A schedule counts as finished once its whole day has passed, whatever its own end time.
    const BOOL finished = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 23, 59, 59).GetTime() < now;
    const int index = DayIndex(first, day);
    for (int i = 0; i < records.GetSize(); ++i) {
      const auto* schedule = static_cast<const ScheduleRecord*>(records.GetAt(i));
      dc->SetTextColor(GetItemColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group,
                                    schedule->division, finished));
      CFont font;
      CFont* before = SelectContentFont(&font, width, height, finished, FALSE);
      CString text;
      if (dataPrefs->longs498[1] != 0) {
        CString category;
        GetCategoryName(category, dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group);
        if (!category.IsEmpty()) text = "[" + category + "]";
      }
      if (HasTime(schedule->startTime)) {
        // Timed schedules take no line in the mask, so they leave the lines below the grid free.
        DrawScheduleItem(0, mask, first, day, text, schedule, 0);
      } else {
        TEXTMETRICA metrics{};
        dc->GetTextMetrics(&metrics);
        const int lines = GetLinesPerCell(day, metrics.tmHeight);
        const int line = NextLine(mask, index, lines);
        // When the day has no free line left, the schedule is not drawn.
        if (line < lines) {
          DrawScheduleItem(line, mask, first, day, text, schedule, lines);
          TakeLine(mask, index, line);
          // The two-line form puts the subject on the next line, which is therefore taken as well.
          if (dataPrefs->word510 == 2 && line + 1 < lines) TakeLine(mask, index, line + 1);
        }
      }
      // The font ends with this pass of the loop and must not stay selected.
      if (before != nullptr) dc->SelectObject(before);
    }
    FreeRecords();
  }
}

int CWeekPlanPrintPage::DrawPeriodBar(int line, LineMask&, CTime first, CTime day, int daysLeft,
                                      const PeriodScheduleRecord* period) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  // The number of days the bar covers in this week. From column 4 with 10 days left it is min(3,
  // 10) + 1 = 4; with 1 day left it is 2.
  const int run = std::min(7 - GetWeekdayColumn(day.GetDayOfWeek()), daysLeft) + 1;
  const CPoint origin = CellOrigin(first, day);
  const CRect bar(origin.x, origin.y + line * metrics.tmHeight, origin.x + run * cellSize.cx,
                  origin.y + (line + 1) * metrics.tmHeight);
  if (Fits(bar.top, 1, metrics.tmHeight)) DrawBar(bar, period);
  // The length is returned even if the bar had no room to be drawn.
  return run;
}

void CWeekPlanPrintPage::DrawScheduleItem(int line, LineMask&, CTime first, CTime day, CString text,
                                          const ScheduleRecord* schedule, int) {
  // Nothing is drawn when the first day's year fails the schedule year check.
  if (!IsScheduleYear(first.GetYear())) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int h = std::max(1, int(metrics.tmHeight));
  const int column = GetWeekdayColumn(day.GetDayOfWeek());
  if (!HasTime(schedule->startTime)) {
    const int extra = dataPrefs->word510 == 2 ? 1 : 0;
    const CPoint origin = CellOrigin(first, day);
    CRect item(origin.x, origin.y + line * h, origin.x + cellSize.cx, origin.y + (line + 1) * h);
    // In the two-line form both lines must fit, or neither is drawn.
    if (!Fits(item.top, 1 + extra, h)) return;
    if (dataPrefs->longs498[2] != 0) {
      const CString subject = FirstLine(schedule->subject);
      // The subject follows the category on the same line, or goes on the line below, indented by
      // two average characters.
      if (extra == 0) {
        text += " " + subject;
      } else {
        CRect below(item.left + 2 * metrics.tmAveCharWidth, item.top + h, item.right, item.bottom + h);
        dc->DrawText(subject, subject.GetLength(), &below, DT_SINGLELINE | DT_NOPREFIX);
      }
    }
    dc->DrawText(text, text.GetLength(), &item, DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  int firstQuarter = 0, lastQuarter = 0;
  ScheduleSlots(*schedule, &firstQuarter, &lastQuarter);
  // The lane is taken with the full times, before they are cut to the visible hours. A schedule
  // outside the grid thus still holds its lane, and later ones are placed around it.
  const int lane = AllocateLane(firstQuarter, lastQuarter);
  const int lanes = laneCounts[size_t(column - 1)];
  // A day without lanes counted has no width to divide: nothing is boxed.
  if (lane < 0 || lanes <= 0 || lane > lanes) return;
  // Narrows the quarters to the visible hours; a schedule with no part in them gets no box.
  if (!BoxSlots(*schedule, firstSlot, lastSlot, &firstQuarter, &lastQuarter)) return;
  // The day's width is shared equally among its lanes: at 100 wide with 2 lanes, lane 2 runs from
  // 50 to 100.
  const int laneWidth = cellSize.cx / lanes;
  const int left = ColumnLeft(column);
  const int gridTop = drawArea.top + headerRowHeight;
  // The last quarter is included, hence the + 1. With firstSlot 32 and an hour height of 60,
  // quarters 36 to 39 run from 4 * 60 / 4 = 60 to 8 * 60 / 4 = 120 below the grid's top.
  const CRect box(left + (lane - 1) * laneWidth, gridTop + (firstQuarter - firstSlot) * hourHeight / 4,
                  left + lane * laneWidth, gridTop + (lastQuarter - firstSlot + 1) * hourHeight / 4);
  DrawScheduleBox(box,
                  GetBoxColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group,
                              schedule->division),
                  schedule);
}

void CWeekPlanPrintPage::DrawToDoItem(int line, LineMask&, CTime first, CTime day, CString heading, CString text,
                                      const ToDoRecord* todo, int, BOOL) {
  if (!IsScheduleYear(first.GetYear())) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const CPoint origin = CellOrigin(first, day);
  CRect item(origin.x, origin.y + line * metrics.tmHeight, origin.x + cellSize.cx,
             origin.y + (line + 1) * metrics.tmHeight);
  // A heading takes the line given and moves the to-do's text one line down; without a heading the
  // text uses that line itself.
  if (Fits(item.top, 1, metrics.tmHeight) && !heading.IsEmpty()) {
    const CString shown = FirstLine(heading);
    dc->DrawText(shown, shown.GetLength(), &item, DT_SINGLELINE | DT_NOPREFIX);
    item.OffsetRect(0, metrics.tmHeight);
  }
  // Tested again, because the heading may have used the last line that fits.
  if (Fits(item.top, 1, metrics.tmHeight) && !text.IsEmpty()) DrawToDoText(item, text, todo, FALSE);
}

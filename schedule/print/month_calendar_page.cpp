/*
 * Prints a calendar of one month to a page, with or without schedules in its day cells. The
 * constructor counts the pages by asking PageDays for one after another until one begins past the
 * range, and DrawPage takes its dates from the same method. DrawPage works from top to bottom,
 * moving drawArea.top below the header and then the weekday row. It sets cellSize and
 * dayHeadingHeight, which GetLinesPerCell reads, before it ends with DrawRange.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/calendar_days.h"
#include "schedule/month/month_grid.h"
#include "schedule/print/calendar_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/rokuyo.h"
#include "schedule/week/day_marks.h"
#include "util/holiday/holiday_data.h"

namespace {

const char* const kWeekdayNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
// The month names of the C run-time's own locale, whatever the desktop's language.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kHolidayStyle = 1;
// A range is printed a month a page; this many pages at most.
constexpr int kMostPages = 12 * 50;

// Month 13 of 2024 gives total 24300, so January 2025; month 0 gives 24287, so December 2023. A
// day the month lacks becomes its last: 31 in April is the 30th.
CTime MonthDay(int year, int month, int day) {
  // Months counted on from January of year 0, so that any offset lands in a real month.
  int total = year * 12 + month - 1;
  year = total / 12;
  month = total % 12 + 1;
  return CTime(year, month, std::min(day, DaysInMonth(year, month)), 0, 0, 0);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

CMonthCalendarPrintPage::CMonthCalendarPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CSchedulePrintPage(printer, copyCount, first, last) {
  monthStartDay = MonthStartDay();
  // With start day 21, a range from 10 March gives -1, so page 1 runs from 21 February to 20
  // March. PageDays reads this and monthStartDay, so both must be set before the loop below.
  monthOffset_ = rangeStart.GetDay() >= monthStartDay ? 0 : -1;
  weekStart = dataPrefs != nullptr ? dataPrefs->bytes178[0] : 0;
  pageCount = 0;
  CTime pageFirst, pageLast;
  for (int page = 1; page <= kMostPages; ++page) {
    PageDays(page, &pageFirst, &pageLast);
    // pageCount stays at the last page that begins within the range, or 0 if even page 1 begins
    // after it.
    if (pageFirst > rangeEnd) break;
    pageCount = page;
  }
}

// Pages run from the month start day of one month to the day before it in the next, as the
// month view shows them.
void CMonthCalendarPrintPage::PageDays(int page, CTime* first, CTime* last) const {
  // May exceed 12; MonthDay carries it into later years. The last day is derived from the next
  // page's first, so pages neither overlap nor leave gaps, even where a short month moves the
  // start day.
  const int month = rangeStart.GetMonth() + monthOffset_ + page - 1;
  *first = MonthDay(rangeStart.GetYear(), month, monthStartDay);
  *last = AddDays(MonthDay(rangeStart.GetYear(), month + 1, monthStartDay), -1);
}

void CMonthCalendarPrintPage::DrawRange(CTime, CTime, int, int, BOOL, BOOL, CTime) {}

CString CMonthCalendarPrintPage::RuleNames(CTime day) {
  CString names;
  for (const CString& name : ShownRuleNames(day)) names += name + " ";
  return names;
}

void CMonthCalendarPrintPage::DrawPage(int page) {
  CTime first, last;
  PageDays(page, &first, &last);
  CPrintPage::DrawPage(page);
  if (dc == nullptr) return;
  const int column = GetWeekdayColumn(first.GetDayOfWeek());
  // Adding 6 rounds up to whole weeks: a sum of 35 gives 41 / 7 = 5 rows, a sum of 36 gives 42 / 7
  // = 6.
  const int weeks = (DayIndex(first, last) + column + 6) / 7;
  const int layout = dataPrefs != nullptr ? dataPrefs->schedulePrintForm : 0;

  const CSize extent = DrawHeader(std::to_string(first.GetMonth()).c_str(), layout != kMonthCalendarLayout, nullptr);
  {
    const int size = IsSystemNotebookForm() ? 9 : 14;
    CRect label(drawArea.left + extent.cx + 4, drawArea.top + 1, drawArea.right - 2, drawArea.top + extent.cy + 2);
    CFont yearFont, nameFont;
    CFont* before = SelectDayFont(&yearFont, 0, size, CTime(0));
    CString year = CDatedText(first.GetYear(), first.GetMonth(), first.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y年");
    dc->DrawText(year, year.GetLength(), &label, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    // The year's width has to be measured while its font is still selected, before the month
    // name's font replaces it.
    label.left += dc->GetTextExtent(year).cx + 6;
    SelectTextFont(&nameFont, 0, size);
    CString name = kMonthNames[first.GetMonth() - 1];
    dc->DrawText(name, name.GetLength(), &label, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    // Only the first selection's result is kept, as that is the font from before both; it goes
    // back in before the two local fonts are destroyed.
    if (before != nullptr) dc->SelectObject(before);
  }
  drawArea.top += extent.cy;

  // Whole units only: a width of 1000 gives 142 and leaves 6 unused at the right, so the
  // horizontal lines end at 7 * w and not at the area's edge.
  const int w = drawArea.Width() / 7;
  int h = 0;
  for (int i = 0; i < 7; ++i) {
    CFont font;
    dc->SetTextColor(GetWeekdayColor(i));
    CFont* before = SelectWeekdayFont(&font, 0, 0, i);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    h = metrics.tmHeight;
    // The index i counts from Sunday as 0, GetWeekdayColumn takes Sunday as 1 and returns columns
    // from 1.
    const int left = drawArea.left + (GetWeekdayColumn(i + 1) - 1) * w;
    CRect cell(left, drawArea.top, left + w, drawArea.top + h);
    dc->DrawText(kWeekdayNames[i], -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
  }
  for (int k = 0; k <= 7; ++k) Line(dc, drawArea.left + k * w, drawArea.top, drawArea.left + k * w, drawArea.bottom);
  Line(dc, drawArea.left, drawArea.top + h, drawArea.left + 7 * w, drawArea.top + h);
  drawArea.top += h;
  const int r = weeks > 0 ? drawArea.Height() / weeks : 0;
  cellSize = CSize(w, r);
  for (int k = 1; k <= weeks; ++k) Line(dc, drawArea.left, drawArea.top + k * r, drawArea.left + 7 * w, drawArea.top + k * r);

  // Goes back to the day in the first column: a page beginning in column 4 starts its grid 3 days
  // earlier.
  const CTime gridFirst = AddDays(first, -(column - 1));
  const bool cycleNames = dataPrefs != nullptr && dataPrefs->homeWords[3] == 0;
  CTime day = gridFirst;
  for (int i = 0; i < weeks * 7; ++i, day = AddDays(day, 1)) {
    const int left = drawArea.left + (GetWeekdayColumn(day.GetDayOfWeek()) - 1) * w;
    const int top = drawArea.top + (i / 7) * r;
    CRect cell(left, top, left + w, top + r);
    CFont font;
    CFont* before = SelectDayFont(&font, 0, 0, day);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    dayHeadingHeight = metrics.tmHeight;
    dc->SetTextColor(GetDateColor(day));
    // Days of the neighbouring months are shaded, inset so that the grid lines stay visible, and
    // before any text is drawn on them.
    if (day < first || day > last) {
      CBrush silver(kSilver);
      CRect shade(cell.left + 1, cell.top + 1, cell.right - 2, cell.bottom - 2);
      dc->FillRect(&shade, &silver);
    }
    CString cycle;
    if (cycleNames && GetRokuyo(day, &cycle) != 0) cycle.Empty();
    const CString number = std::to_string(day.GetDay()).c_str();
    const int numberWidth = dc->GetTextExtent(number).cx;
    if (fillHolidays && IsHoliday(day)) {
      CBrush fill(dc->GetTextColor());
      // With a number 20 wide the box ends at left + 25, and the text after the number starts at
      // left + 26, just clear of it.
      CRect box(cell.left + 1, cell.bottom - dayHeadingHeight - 2, std::min<int>(cell.left + numberWidth + 5, cell.right),
                cell.bottom - 2);
      dc->FillRect(&box, &fill);
      dc->SetTextColor(kWhite);
    }
    CRect text(cell.left + 2, cell.top, cell.right, cell.bottom - 2);
    dc->DrawText(number, number.GetLength(), &text, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    // The number may have been written in white on a filled box; what follows it stands on the
    // plain cell and needs the date's own colour.
    dc->SetTextColor(GetDateColor(day));
    text.left += numberWidth + 4;
    dc->DrawText(cycle, cycle.GetLength(), &text, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);

    const CString names = RuleNames(day);
    if (!names.IsEmpty()) {
      CFont contents;
      CFont* previous = SelectContentFont(&contents, 0, 0, 0, FALSE);
      // In monochrome the marks aren't read at all and the names come out black.
      const bool holiday = !monochrome && ReadDayMarks(day, 1).front().holiday;
      dc->SetTextColor(holiday && dataPrefs != nullptr ? dataPrefs->calendarColours[kHolidayStyle].colour : 0);
      CRect top(cell.left + 2, cell.top + 1, cell.right - 1, cell.bottom);
      dc->DrawText(names, names.GetLength(), &top, DT_SINGLELINE | DT_NOPREFIX);
      if (previous != nullptr) dc->SelectObject(previous);
    }
  }
  // Covers the whole grid, neighbouring months' days included: 5 weeks end 34 days after
  // gridFirst. It must come last, when the cell measures are known.
  DrawRange(gridFirst, AddDays(gridFirst, weeks * 7 - 1), 0, 0, TRUE, TRUE, first);
}

// The month view's switches of what it shows.
BOOL CMonthSchedulePrintPage::PrintsSchedules() { return dataPrefs != nullptr && dataPrefs->longs118[3] != 0; }
BOOL CMonthSchedulePrintPage::PrintsPeriods() { return dataPrefs != nullptr && dataPrefs->longs118[4] != 0; }
BOOL CMonthSchedulePrintPage::PrintsToDos() { return dataPrefs != nullptr && dataPrefs->longs118[5] != 0; }

// The same for every date: a cell 120 high with a heading of 20 and lines of 12 holds 100 / 12 =
// 8. The first check keeps out a division by zero and a negative count.
int CMonthSchedulePrintPage::GetLinesPerCell(CTime, int lineHeight) {
  if (lineHeight <= 0 || cellSize.cy < dayHeadingHeight) return 0;
  return std::min(32, (cellSize.cy - dayHeadingHeight) / lineHeight);
}

// Hands everything on to the CSchedulePrintPage drawing, where CMonthCalendarPrintPage has an
// empty body.
void CMonthSchedulePrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries,
                                        BOOL monthMode, CTime monthDate) {
  CSchedulePrintPage::DrawRange(first, last, width, height, markAnniversaries, monthMode, monthDate);
}

/*
 * Prints to-dos as a month table: a column a day, a row a to-do, and a bar over the days it
 * covers. The constructor reads the print settings, collects the to-dos into the sorted records
 * and has Paginate count the pages. DrawPage calls Paginate again to find the page's first row,
 * then draws header, grid and bars while moving the top of drawArea down. Paginate and DrawPage
 * work out row heights and page breaks separately, so a change to one has to be made in the other.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/store/find_keys.h"
#include "data/store/record_read.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "schedule/print/todo_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "util/records/repeat_rule.h"
#include "schedule/week/day_marks.h"
#include "util/record_dates.h"

namespace {

// Keeps the low 24 bits of a key word. A repeat key with a serial other than 0 there marks a to-do
// as an occurrence of a repeating one.
constexpr uint32_t kSerialMask = 0x00FFFFFF;
constexpr int kDueDateOrder = 2;
constexpr COLORREF kWhite = RGB(255, 255, 255);
const char* const kWeekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};
// Indexed by the filter state, 0 to 4.
const char* const kFilterTexts[] = {" [現在]", " [未終了]", " [終了済み]", " [期限切れ]", " [全て]"};

// The fonts of a weekday or day row: plain, holiday, Sunday and Saturday.
enum { kPlain, kHoliday, kSunday, kSaturday };

const ToDoRecord* AsToDo(const void* copy) { return static_cast<const ToDoRecord*>(copy); }

// A record date kept within the years the pages print: 1988 to 2031.
CTime ClampedDay(const RecordDate& date, bool upper) {
  // Each field is capped by itself: 2035/3/10 becomes 2031/3/10, not the last day of 2031.
  if (upper)
    return CTime(std::min<int>(date.year, 2031), std::min<int>(date.month, 12), std::min<int>(date.day, 31), 0, 0, 0);
  // Each field is raised by itself, so 1980/5/20 becomes 1988/5/20 and a date of zeros becomes
  // 1988/1/1.
  return CTime(std::max<int>(date.year, 1988), std::max<int>(date.month, 1), std::max<int>(date.day, 1), 0, 0, 0);
}

CTime MonthFirst(CTime date) { return CTime(date.GetYear(), date.GetMonth(), 1, 0, 0, 0); }
CTime NextMonthFirst(CTime date) {
  return date.GetMonth() == 12 ? CTime(date.GetYear() + 1, 1, 1, 0, 0, 0)
                               : CTime(date.GetYear(), date.GetMonth() + 1, 1, 0, 0, 0);
}
// Steps back a day from the first of the next month: for February 2024 that is March 1 less one
// day, the 29th.
int DaysOfMonth(CTime date) { return AddDays(NextMonthFirst(date), -1).GetDay(); }

}  // namespace

CToDoTablePrintPage::CToDoTablePrintPage(CDC* printer, int copyCount, int sortOrder, int pageBreak, time_t date)
    : CDatePrintPage(printer, copyCount, sortOrder, pageBreak, ToDoSettings{}),
      tableDate(date),
      filter_(CurrentToDoFilter()),
      sorted_(records) {
  isToDoPage = 1;
  // Weeks start on Monday here, whatever the user's settings; the column arithmetic below counts
  // from this value.
  weekStart = 1;
  if (dataPrefs == nullptr) return;
  // The paper and fonts have to be set before Paginate measures text with them.
  SetPaper(dataPrefs->todoPrint);
  // Word 1, the two bytes of word 2 and word 3 are the places where the print dialog stores these
  // options.
  monochrome = dataPrefs->todoPrintOptions[1];
  fillHolidays = ToDoPrintOptionBytes(dataPrefs)[0];
  titleBandFilled = ToDoPrintOptionBytes(dataPrefs)[1];
  printFormMarks = dataPrefs->todoPrintOptions[3];
  CollectToDos(sortOrder);
  CTime monthFirst;
  int firstLine = 0;
  // Page -1 asks for the page count alone; the two output values are not used here.
  Paginate(monthFirst, firstLine, -1);
}

// Gathers the to-dos in two passes: stored to-do records first, then the masters of daily
// repeating to-dos, each turned into one to-do for the month. Both passes insert under the same
// kind of sort key, so their results mix in the chosen order.
void CToDoTablePrintPage::CollectToDos(int sortOrder) {
  const time_t now = ClockSeconds();
  // The divisions handle in this key is used by the second search too, so it is freed after both
  // are done.
  ToDoFindKey key = PrintToDoFindKey(filter_, divisions);
  auto insert = [&](const ToDoRecord* todo, size_t size) {
    CString sortKey;
    GetToDoSortKey(sortKey, todo, sortOrder);
    sorted_.Insert(sortKey, todo, size);
  };
  FindEach(kTodoType, TODO_FND, &key, [&](const LockedBlock<>& block) {
    const auto* todo = block.As<ToDoRecord>();
    if (todo == nullptr) return;
    const bool occurrence = (todo->repeatKey.word[1] & kSerialMask) != 0;
    // The one-time filter drops occurrences, the repeating filter drops the rest, and other kinds
    // let both through.
    if (filter_.kind == kOneTimeKind && occurrence) return;
    if (filter_.kind == kRepeatingKind && !occurrence) return;
    if (occurrence && filter_.state == kAllToDos) {
      // The daily repeating to-dos are printed once through their masters below.
      HGLOBAL master = ReadDBRecord(kRepeatType, &todo->repeatKey);
      // Stays false when the master cannot be read, so such an occurrence is still printed.
      bool daily = false;
      if (master != 0) {
        LockedBlock held(master);
        const auto* record = held.As<RepeatRecord>();
        daily = record != nullptr && record->repeatKind == kRepeatDailyToDo;
      }
      // The lock object has gone out of scope by now; the block must not be freed while it is
      // held.
      if (master != 0) GlobalFree(master);
      if (daily) return;
    }
    insert(todo, block.size());
  });

  // Daily masters are added for the current and all states, and not when one-time to-dos alone are
  // wanted.
  if (filter_.kind != kOneTimeKind && (filter_.state == kCurrentToDos || filter_.state == kAllToDos)) {
    const time_t monthFirst = MonthFirst(tableDate).GetTime();
    // The last second of the month, one before the next month's first midnight.
    const time_t monthLast = NextMonthFirst(tableDate).GetTime() - 1;
    DailyToDoFindKey daily = PrintDailyToDoFindKey(filter_, key.divisions);
    CRecordUtil util;
    FindEach(kRepeatType, RETD_FND, &daily, [&](const LockedBlock<>& block) {
      const auto* master = block.As<RepeatRecord>();
      // A master without a start date has no range to compare and is passed over.
      if (master == nullptr || !HasDate(master->rangeStart)) return;
      const time_t from = LocalMidnightOf(ToCalendarDate(master->rangeStart));
      // Adding 86399 seconds makes the end day count up to 23:59:59. A master without an end runs
      // to the end of December 2031.
      const time_t to = HasDate(master->rangeEnd) ? LocalMidnightOf(ToCalendarDate(master->rangeEnd)) + 86399
                                                  : NextMonthFirst(CTime(2031, 12, 1, 0, 0, 0)).GetTime() - 1;
      // The current state wants a range that contains this moment; the all state wants one that
      // overlaps the month. For an April table, April 25 to May 10 is taken because it starts
      // before April ends and ends after April begins.
      const bool taken = filter_.state == kCurrentToDos ? from <= now && to >= now : from <= monthLast && to >= monthFirst;
      if (!taken) return;
      HGLOBAL made = util.RepeatToToDoRecordInRange(master, block.size(), monthFirst, monthLast);
      if (made == 0) return;
      {
        LockedBlock converted(made);
        if (auto* todo = converted.As<ToDoRecord>()) {
          CString sortKey;
          // The sort key is built before the key words are overwritten below, so it is made from
          // the record as converted.
          GetToDoSortKey(sortKey, todo, sortOrder);
          // Without a key serial it takes neither the finished nor the overdue colour; as a
          // daily to-do its font has no style.
          todo->key.word[1] = 0;
          todo->repeatKey.word[1] = kDailyRepeatToDo;
          sorted_.Insert(sortKey, todo, converted.size());
        }
      }
      // The converted record belongs to this loop; it is freed once the inner block has released
      // its lock.
      GlobalFree(made);
    });
  }
  if (key.divisions != 0) GlobalFree(key.divisions);
}

// Gives the first and last day of a bar, not yet cut to the month. A finished to-do ends on its
// state date, an open one on its due date or, without one, on 2031/12/31. An open to-do due on
// March 5 gets a bar to March 9 when today is March 9.
void CToDoTablePrintPage::BarDays(const ToDoRecord* todo, CTime today, CTime* start, CTime* end) {
  *start = ClampedDay(todo->dueFrom, false);
  if (todo->finished != 0) {
    *end = ClampedDay(todo->stateDate, true);
  } else {
    *end = HasDate(todo->dueTo) ? ClampedDay(todo->dueTo, true) : CTime(2031, 12, 31, 0, 0, 0);
    // An open to-do whose date has passed is still to do today.
    if (*end < today) *end = today;
  }
}

// Works in two ways. With page -1 it measures the rows and sets linesPerPage and pageCount; with a
// page number it sets firstLine to the index of that page's first record, using the linesPerPage
// measured earlier. Either way it first drops records outside the month, so an index into records
// is valid only after this has run.
void CToDoTablePrintPage::Paginate(CTime& monthFirst, int& firstLine, int page) {
  monthFirst = MonthFirst(tableDate);
  const CTime next = NextMonthFirst(tableDate);
  const CalendarDate now = LocalDateOf(ClockSeconds());
  const CTime today(now.year, now.month, now.day, 0, 0, 0);
  firstLine = 0;
  // Runs backwards, because RemoveAt moves the later entries down by one.
  for (int i = records.GetSize() - 1; i >= 0; --i) {
    CTime start, end;
    BarDays(AsToDo(records.GetAt(i)), today, &start, &end);
    // Keeps a bar that touches the month: one ending on the 1st stays, one starting on the 1st of
    // the next month goes.
    if (start < next && monthFirst <= end) continue;
    // The array holds bare pointers, so the record is freed before its entry is removed.
    std::free(records.GetAt(i));
    records.RemoveAt(i);
  }
  if (page == -1) {
    pageCount = 0;
    // With nothing to print or no device to measure on, the page count stays 0.
    if (records.IsEmpty() || dc == nullptr) return;
    // The rows below the header, the weekday row and the day row, as DrawPage lays them.
    CFont titleFont;
    CFont* before = SelectTextFont(&titleFont, 0, IsSystemNotebookForm() ? 16 : 26);
    const int title = dc->GetTextExtent("To-Do").cy + 2;
    if (before != nullptr) dc->SelectObject(before);
    CFont itemFont;
    before = SelectItemFont(&itemFont, 0, 0, nullptr);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    if (before != nullptr) dc->SelectObject(before);
    const int height = pageArea.Height() - title;
    // The weekday and day rows are as high as a column is wide, but at most a third of the height.
    const int row = std::min(height / 3, pageArea.Width() / kColumns);
    // With a height of 900, rows of 20 and a font height of 12 this gives (900 - 40) / 12 = 71
    // lines. The lower bounds prevent a division by zero and a page without lines.
    linesPerPage = std::max(1, (height - 2 * row) / std::max(1, int(metrics.tmHeight)));
  }
  CString lastCategory, lastPerson, lastPriority;
  // Starting with a full page makes the first record open page 1.
  int rows = linesPerPage;
  int pages = 0;
  for (int i = 0; i < records.GetSize(); ++i) {
    CString heading, line;
    // The last category, person and priority carry over from record to record, so the records have
    // to be passed in order for the change of group to come out right.
    const BOOL changed = FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, AsToDo(records.GetAt(i)));
    // A page ends when it is full, or at a change of group if page breaks are on and the order is
    // not by deadline. With 30 lines, 65 records and no group breaks, the pages start at records
    // 0, 30 and 60.
    if (rows >= linesPerPage || (layoutValue1 != kDueDateOrder && layoutValue2 != 0 && changed)) {
      ++pages;
      rows = 1;
      if (pages == page) {
        firstLine = i;
        return;
      }
    } else {
      ++rows;
    }
  }
  // A page beyond the last gets the record count as its first line, so DrawPage finds no rows for
  // it.
  if (page == -1) pageCount = pages;
  else firstLine = records.GetSize();
}

void CToDoTablePrintPage::DrawTabbedTextOneLine(CDC* dc, CString text, CRect rect, UINT format) {
  // A line break inside the text would not fit the one-line bar.
  text.Replace("\r\n", " ");
  CToDoListPrintPage::DrawTabbedText(dc, text, rect, format);
}

void CToDoTablePrintPage::DrawPage(int page) {
  if (dc == nullptr || dataPrefs == nullptr) return;
  CTime monthFirst;
  int firstLine = 0;
  Paginate(monthFirst, firstLine, page);
  const CTime next = NextMonthFirst(monthFirst);
  CPrintPage::DrawPage(page);
  // Cuts the width to a whole number of cells, so that the right border falls on the edge of the
  // last column.
  drawArea.right = drawArea.left + drawArea.Width() / kColumns * kColumns;

  // The header: the title with the page above it, then the month and the filter in the band.
  const int state = dataPrefs->todoListSettings[1];
  // A state outside the table prints no filter text.
  const char* filterText = state >= 0 && state <= 4 ? kFilterTexts[state] : "";
  char pageText[32];
  std::snprintf(pageText, sizeof pageText, "  %d/%d頁", page, pageCount);
  const CSize extent = DrawHeader("To-Do", TRUE, pageText);
  {
    CFont font;
    CFont* before = SelectDayFont(&font, 0, IsSystemNotebookForm() ? 9 : 14, CTime(0));
    const CString month =
        CDatedText(monthFirst.GetYear(), monthFirst.GetMonth(), 1, 0, 0, 0, -1, 0).FormatEraDate("  %y年%#m月") +
        filterText;
    // The month sits to the right of the title, aligned to the bottom of the header band.
    CRect box(drawArea.left + extent.cx + 4, drawArea.top + 1, drawArea.right - 2, drawArea.top + extent.cy + 2);
    dc->DrawText(month, month.GetLength(), &box, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
  }
  // The same title height plus 2 that Paginate subtracts before it counts lines.
  drawArea.top += extent.cy + 2;

  // The grid.
  const int w = drawArea.Width() / kColumns;
  // Has to match the row height in Paginate, or the number of lines per page would no longer fit
  // the grid.
  const int r = std::min(drawArea.Height() / 3, w);
  cellSize = CSize(w, r);
  gridOrigin = CPoint(0, drawArea.Height() - r);
  for (int j = 0; j < kColumns; ++j) {
    dc->MoveTo(drawArea.left + j * w, drawArea.top);
    dc->LineTo(drawArea.left + j * w, drawArea.bottom);
  }
  dc->MoveTo(drawArea.right, drawArea.top);
  dc->LineTo(drawArea.right, drawArea.bottom);
  for (int y : {drawArea.top + r, drawArea.bottom}) {
    dc->MoveTo(drawArea.left, y);
    dc->LineTo(drawArea.right, y);
  }
  dc->MoveTo(drawArea.left + gridOrigin.x, drawArea.top + 2 * r);
  dc->LineTo(drawArea.right, drawArea.top + 2 * r);

  // The weekday row and the day row, each in four fonts fitted to a cell, narrower while the
  // widest text (two digits of a day) is wider than the cell.
  auto rowFonts = [&](CFont fonts[4], const FONTBLOCK& block, const char* widest) {
    int width = w;
    for (;;) {
      FittingFont fitting[4] = {{&fonts[kPlain], {}, 0}, {&fonts[kHoliday], {}, 0}, {&fonts[kSunday], {}, 0},
                                {&fonts[kSaturday], {}, 0}};
      // The holiday, Sunday and Saturday fonts take their styles from the calendar colours; the
      // plain one keeps none.
      for (int k = 1; k < 4; ++k) std::copy_n(dataPrefs->calendarColours[k].flags, 4, fitting[k].style);
      // On success this saved state is left open, since the fonts must stay selected. The caller's
      // RestoreDC goes back to its own earlier level and drops this one with it.
      const int saved = dc->SaveDC();
      if (!SelectFittingFonts(fitting, block, width, r, 32, FALSE)) return false;
      const int extent = dc->GetTextExtent(widest, int(std::strlen(widest))).cx;
      if (extent <= w - 2 || width <= 1) return true;
      // Restoring deselects the fonts, which has to happen before they are deleted.
      dc->RestoreDC(saved);
      for (int k = 0; k < 4; ++k) fonts[k].DeleteObject();
      // Shrinks in proportion, and by at least 1 so that the loop ends. With a cell of 20 and a
      // text 24 wide, the width goes from 20 to 20 * 18 / 24 = 15.
      width = std::min(width - 1, width * (w - 2) / std::max(1, extent));
    }
  };
  {
    const int saved = dc->SaveDC();  // the fonts are deselected before they go
    CFont fonts[4];
    if (rowFonts(fonts, paper.fonts[kDateFont], "水")) {
      for (int c = 0; c < kColumns; ++c) {
        // Turns a column into a weekday with Sunday as 0: with weeks from Monday, column 0 gives 1
        // and column 6 gives 0.
        const int d = c % 7 < 7 - weekStart ? c % 7 + weekStart : 0;
        dc->SetTextColor(GetWeekdayColor(d));
        dc->SelectObject(&fonts[d == 0 ? kSunday : d == 6 ? kSaturday : kPlain]);
        const CPoint corner = GetCellPoint(0, c, gridOrigin.x, 0, w, 0);
        CRect cell(corner.x, corner.y, corner.x + w, corner.y + r);
        dc->DrawText(kWeekdayNames[d], -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
      }
    }
    dc->RestoreDC(saved);
  }
  // Moves past the weekday row, so the day row can again be placed as row 0.
  drawArea.top += r;
  {
    const int saved = dc->SaveDC();
    CFont fonts[4];
    CBrush fill;
    if (rowFonts(fonts, paper.fonts[kCalendarFont], "30")) {
      // GetDayOfWeek counts Sunday as 1. A month starting on Monday gives 2 - 1 - 1 = column 0;
      // one starting on Sunday gives -1, which becomes column 6.
      int column = monthFirst.GetDayOfWeek() - weekStart - 1;
      if (column < 0) column = 7 - weekStart;
      for (CTime day = monthFirst; day < next && column < kColumns; day = AddDays(day, 1), ++column) {
        const bool holiday = IsHoliday(day);
        const int dow = day.GetDayOfWeek();
        dc->SelectObject(&fonts[holiday ? kHoliday : dow == 1 ? kSunday : dow == 7 ? kSaturday : kPlain]);
        dc->SetTextColor(GetDateColor(day));
        const CPoint corner = GetCellPoint(0, column, gridOrigin.x, 0, w, 0);
        CRect cell(corner.x, corner.y, corner.x + w, corner.y + r);
        if (fillHolidays && holiday) {
          // The brush takes the text colour set just above, so it has to be made after that. It is
          // made at the first holiday and reused for later ones.
          if (fill.m_hObject == 0) fill.CreateSolidBrush(dc->GetTextColor());
          CRect box(cell.left + 3, cell.top + 3, cell.right - 2, cell.bottom - 2);
          dc->FillRect(&box, &fill);
          dc->SetTextColor(kWhite);
        }
        char number[4];
        std::snprintf(number, sizeof number, "%d", day.GetDay());
        dc->DrawText(number, -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
      }
    }
    dc->RestoreDC(saved);
  }

  // A row a to-do, its bar over the days it covers in the month.
  TEXTMETRICA metrics{};
  const CalendarDate now = LocalDateOf(ClockSeconds());
  const CTime today(now.year, now.month, now.day, 0, 0, 0);
  // Bars without a band are filled white, which covers the grid lines beneath the text.
  CBrush white(kWhite);
  CBrush* oldBrush = dc->SelectObject(&white);
  CString lastCategory, lastPerson, lastPriority;
  for (int i = 0; firstLine + i < records.GetSize() && i < linesPerPage; ++i) {
    const ToDoRecord* todo = AsToDo(records.GetAt(firstLine + i));
    CString heading, line;
    const BOOL changed = FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, todo);
    // Ends the page at the group change where Paginate started a new one. The first row is exempt,
    // because the last values are still empty there and would count as a change.
    if (i > 0 && layoutValue1 != kDueDateOrder && layoutValue2 != 0 && changed) break;
    CTime start, end;
    BarDays(todo, today, &start, &end);
    // Cuts the bar to the days of this month.
    start = std::max(start, monthFirst);
    end = std::min(end, AddDays(next, -1));
    CFont font;
    CFont* before = SelectItemFont(&font, 0, 0, todo);
    dc->GetTextMetrics(&metrics);
    const COLORREF colour =
        GetToDoColor(dataPrefs->todoCategories, dataPrefs->todoCategoryCount, todo->group, todo->division, todo);
    const COLORREF oldColour = dc->SetTextColor(colour);
    CBrush band;
    // A filled band takes the to-do's colour, so the text switches to black or white, whichever
    // stands out against it.
    if (titleBandFilled == 1) {
      band.CreateSolidBrush(colour);
      dc->SelectObject(&band);
      dc->SetTextColor(IsLightColour(colour) ? RGB(0, 0, 0) : kWhite);
    }
    // The empty cells before the 1st: a month starting on Wednesday has 4 - 1 - 1 = 2, one
    // starting on Sunday has 6.
    int lead = monthFirst.GetDayOfWeek() - weekStart - 1;
    if (lead < 0) lead = 6;
    // The start column counted from 1: with 2 leading cells, day 10 is column 12, passed on as
    // index 11.
    const int s = lead + start.GetDay();
    const int days = start <= end ? int(DayNumberOf(LocalDateOf(end.GetTime())) - DayNumberOf(LocalDateOf(start.GetTime()))) : 0;
    // The number of cells, both end days included: the 10th to the 12th differ by 2 days and cover
    // 3. A bar whose end lies before its start still gets one cell.
    const int n = std::max(1, std::min(DaysOfMonth(start) - start.GetDay(), days) + 1);
    // The top of drawArea is now at the day row, so r skips that row and i counts text lines below
    // it.
    const CPoint corner = GetCellPoint(0, s - 1, gridOrigin.x, 0, w, int(metrics.tmHeight) * i + r);
    CRect bar(corner.x, corner.y, corner.x + n * w, corner.y + metrics.tmHeight);
    dc->Rectangle(&bar);
    DrawTabbedTextOneLine(dc, FirstLine(todo->subject), bar, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->MoveTo(drawArea.left + gridOrigin.x, bar.bottom);
    dc->LineTo(drawArea.right, bar.bottom);
    // The band brush and the font go at the end of this pass, so they are deselected first.
    dc->SelectObject(&white);
    dc->SetTextColor(oldColour);
    if (before != nullptr) dc->SelectObject(before);
  }
  dc->SelectObject(oldBrush);
}

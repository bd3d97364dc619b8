/*
 * Prints a plan of a group of months a page, a row a month, with period schedules as bars in lanes
 * below the row's day numbers. The constructor runs LayoutGroups with page -1, which measures the
 * lines, packs each month's periods into lanes and counts the pages. DrawPage calls it again with
 * a real page to get the months and the first lane, draws the grid, and hands each month to
 * DrawRange, which passes the lanes of this page to DrawPeriodBar. LanesOf keeps the packed
 * months, so counting and drawing work from the same lanes.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/base/calendar_days.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/year_plan_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"

namespace {

// A month can start as late as column 6, counted from 0, and 6 + 31 days need 37 columns; with the
// 4 label columns that makes the 41 shares the width is divided into.
constexpr int kDayColumns = 37;
constexpr int kLabelColumns = 4;
constexpr COLORREF kWhite = RGB(255, 255, 255);
const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

CTime MonthFirst(CTime day) { return CTime(day.GetYear(), day.GetMonth(), 1, 0, 0, 0); }

int MonthsBetween(CTime from, CTime to) {
  return (to.GetYear() - from.GetYear()) * 12 + to.GetMonth() - from.GetMonth();
}

}  // namespace

CYearPlanDetailPrintPage::CYearPlanDetailPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CYearPlanPrintPage(printer, copyCount, first, last, false) {
  CTime from, next;
  int lane = 0;
  LayoutGroups(from, next, lane, -1);
}

CYearPlanDetailPrintPage::~CYearPlanDetailPrintPage() {
  // The cache owns the period copies that LanesOf took out of records, so they are freed with it.
  for (auto& [month, packed] : months_)
    for (void* period : packed.periods) std::free(period);
}

const CYearPlanDetailPrintPage::MonthLanes& CYearPlanDetailPrintPage::LanesOf(CTime monthFirst) {
  // The key is the exact time, so callers must pass midnight on the 1st; another time in the same
  // month would be packed and stored a second time.
  auto found = months_.find(monthFirst.GetTime());
  if (found != months_.end()) return found->second;
  MonthLanes packed;
  packed.lanes = PackLanes(monthFirst);
  // Taken in the order PackLanes went through them, so that lanes[i] belongs to periods[i].
  for (int i = 0; i < records.GetSize(); ++i) packed.periods.push_back(records.GetAt(i));
  records.RemoveAll();  // the copies are the cache's now
  for (int lane : packed.lanes) packed.count = std::max(packed.count, lane + 1);
  return months_.emplace(monthFirst.GetTime(), std::move(packed)).first->second;
}

int CYearPlanDetailPrintPage::GetLinesPerCell(CTime, int lineHeight) {
  return lineHeight > 0 ? std::min(32, (gridOrigin.y - dayRowHeight) / lineHeight) : 0;
}

int CYearPlanDetailPrintPage::DayColumn(CTime monthFirst, CTime day) const {
  // The first remainder can be negative, so 7 is added before the second. With weekStart 1 a month
  // that begins on a Sunday gives -1, wrapped to column 6, and its 31st lands in column 36, the
  // last.
  const int firstColumn = ((monthFirst.GetDayOfWeek() - weekStart - 1) % 7 + 7) % 7;
  return std::min(firstColumn + day.GetDay() - 1, kDayColumns - 1);
}

// First fit: a period takes the lowest lane that is free on all its days, in the order of records.
// Periods on days 1 to 3, 2 to 5 and 4 to 6 get lanes 0, 1 and 0. The collected copies stay in
// records for LanesOf to take.
std::vector<int> CYearPlanDetailPrintPage::PackLanes(CTime monthFirst) {
  const int days = DaysInMonth(monthFirst.GetYear(), monthFirst.GetMonth());
  const CTime monthLast = AddDays(monthFirst, days - 1);
  CollectPeriods(monthFirst, monthLast);
  std::vector<DWORD> taken;
  std::vector<int> lanes;
  for (int i = 0; i < records.GetSize(); ++i) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(records.GetAt(i));
    const int s = DayIndex(monthFirst, std::max(DayOf(period->startDate), monthFirst));
    const int e = DayIndex(monthFirst, std::min(DayOf(period->endDate), monthLast));
    // One bit a day, bit 0 for the 1st. Days 3 to 5 give s = 2 and e = 4, so 32 - 4 = 28, which is
    // bits 2 to 4. The 64-bit shift leaves room for e + 1 = 31 at the end of a long month. A
    // period that ends before it starts has no bits and goes to lane 0 without blocking it.
    const DWORD span = e < s ? 0 : DWORD((uint64_t(1) << (e + 1)) - (uint64_t(1) << s));
    // Every day the period covers must be free in its lane, not only its first.
    size_t lane = 0;
    while (lane < taken.size() && (taken[lane] & span) != 0) ++lane;
    if (lane == taken.size()) taken.push_back(0);
    taken[lane] |= span;
    lanes.push_back(int(lane));
  }
  return lanes;
}

// A negative page measures and counts; a page from 1 up looks up its months and first lane. For a
// page past the last one the arguments stay untouched, which DrawPage recognises by a next of 0.
void CYearPlanDetailPrintPage::LayoutGroups(CTime& first, CTime& next, int& lane, int page) {
  const std::vector<MonthGroup> groups = YearPlanGroups(rangeStart, rangeEnd, monthsPerPage);
  if (page < 0) {
    int lineHeight = 1;
    if (dc != nullptr) {
      CFont title;
      CFont* before = SelectTextFont(&title, 0, 26);
      const int titleHeight = dc->GetTextExtent("0").cy + 2;
      if (before != nullptr) dc->SelectObject(before);
      const int w = pageArea.Width(), h = pageArea.Height();
      // The height is shared as one weekday row plus two such rows a month, so a month's row r is
      // at least 2 * c: one c for the day numbers and one for bars.
      const int c = std::min((h - titleHeight) / (2 * monthsPerPage + 1), w / 41);
      const int r = (h - c - titleHeight) / monthsPerPage;
      CFont contents;
      before = SelectContentFont(&contents, 0, 0, 1, FALSE);
      TEXTMETRICA metrics{};
      dc->GetTextMetrics(&metrics);
      // When not even one line fits below the day numbers, the font is chosen again for the room
      // there is. DrawPage makes the same test; if the two differed, lanesPerPage would not match
      // the lines drawn.
      if (metrics.tmHeight + c > r) {
        if (before != nullptr) dc->SelectObject(before);
        contents.DeleteObject();
        before = SelectContentFont(&contents, w / 41, std::max(1, r - c), 1, FALSE);
        dc->GetTextMetrics(&metrics);
      }
      if (before != nullptr) dc->SelectObject(before);
      lineHeight = std::max(1, int(metrics.tmHeight));
      lanesPerPage = std::max(1, (r - c) / lineHeight);
    }
  }
  if (page < 0) {
    groupPages_.clear();
    for (const MonthGroup& group : groups) {
      int lanes = 0;
      for (CTime month = group.first; month < group.next; month = AddMonths(month, 0, 1, 1))
        lanes = std::max(lanes, LanesOf(month).count);
      // Rounds up: 7 lanes at 3 a page take 3 pages. A group without periods still gets one page.
      groupPages_.push_back(std::max(1, (lanes + lanesPerPage - 1) / lanesPerPage));
    }
  }
  int pages = 0;
  for (size_t g = 0; g < groups.size() && g < groupPages_.size(); ++g) {
    // With groups of 1 and 3 pages and 3 lanes a page, page 3 is the second page of the second
    // group and starts at lane (3 - 1 - 1) * 3 = 3.
    if (page > pages && page <= pages + groupPages_[g]) {
      first = groups[g].first;
      next = groups[g].next;
      lane = (page - pages - 1) * lanesPerPage;
      return;
    }
    pages += groupPages_[g];
  }
  if (page < 0) pageCount = pages;
}

void CYearPlanDetailPrintPage::DrawPage(int page) {
  monthsPerPage = MonthsOption();
  CTime next;
  LayoutGroups(groupFirst, next, firstLane, page);
  CPrintPage::DrawPage(page);
  if (dc == nullptr || next.GetTime() == 0) return;
  drawArea.right = drawArea.left + 39 * (drawArea.Width() / 41);
  char pages[32];
  std::snprintf(pages, sizeof pages, "  %d/%d頁", page, pageCount);
  const bool era = dataPrefs != nullptr && dataPrefs->homeWords[2] == 2;
  const CSize title = DrawHeader(YearPlanTitle({groupFirst, next}, era), TRUE, pages);
  drawArea.top += title.cy + 2;

  const int months = monthsPerPage;
  const int w = drawArea.Width(), h = drawArea.Height();
  const int cw = w / 41;
  const int c = std::min(h / (2 * months + 1), w / 41);
  const int r = (h - c) / months;
  gridOrigin = CPoint(kLabelColumns * cw, r);
  cellSize = CSize(cw, c);
  dayRowHeight = c;
  const int left = drawArea.left, top = drawArea.top;
  const int right = left + (kLabelColumns + kDayColumns) * cw;
  const int bottom = top + c + months * r;
  Line(dc, left, top, left, bottom);
  for (int k = 0; k <= kDayColumns; ++k) Line(dc, left + (kLabelColumns + k) * cw, top, left + (kLabelColumns + k) * cw, bottom);
  Line(dc, left, top, right, top);
  for (int j = 0; j <= months; ++j) Line(dc, left, top + c + j * r, right, top + c + j * r);

  for (int k = 0; k < kDayColumns; ++k) {
    const int weekday = (k % 7 + 1) % 7;  // 0 Sunday, Monday first
    CFont font;
    CFont* before = SelectWeekdayFont(&font, cw, c, weekday);
    dc->SetTextColor(GetWeekdayColor(weekday));
    CRect cell(left + (kLabelColumns + k) * cw, top, left + (kLabelColumns + k + 1) * cw, top + c);
    dc->DrawText(kWeekdays[weekday], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
  }
  drawArea.top += c;

  // Month labels: the year is shown where a group running into the next year changes year.
  {
    CFont label;
    int size = std::max(10, r);
    const char* face = dataPrefs != nullptr ? dataPrefs->schedulePrint.fonts[0].faceName : "";
    // Tries smaller sizes until the sample year fits the label columns and half a row, as year and
    // month may stand on two lines. A size of 10 or less is taken whether it fits or not, so the
    // loop ends: from 33 it goes 28, 23, 18, 13, 8.
    for (;; size -= 5) {
      label.DeleteObject();
      LOGFONTA spec{};
      spec.lfHeight = size;
      spec.lfWeight = FW_BOLD;
      spec.lfCharSet = DEFAULT_CHARSET;
      std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", face);
      label.CreatePointFontIndirect(&spec, dc);
      CFont* trial = dc->SelectObject(&label);
      const CSize extent = dc->GetTextExtent("平成99年");
      dc->SelectObject(trial);
      if (size <= 10 || (extent.cx < kLabelColumns * cw && extent.cy < r / 2)) break;
    }
    CFont* before = dc->SelectObject(&label);
    dc->SetTextColor(0);
    // next is exclusive, so the day before it decides: January to December ends on 31 December and
    // does not cross, April to March does.
    const bool crossesYear = groupFirst.GetYear() != AddDays(next, -1).GetYear();
    int shownYear = groupFirst.GetYear();
    for (int j = 0; j < months; ++j) {
      const CTime month = AddMonths(groupFirst, 0, j, 1);
      const bool withYear = month.GetYear() != shownYear && groupFirst.GetMonth() != 1 && crossesYear;
      const bool firstWithYear = j == 0 && crossesYear && groupFirst.GetMonth() != 1;
      shownYear = month.GetYear();
      const CString text =
          CDatedText(month.GetYear(), month.GetMonth(), 1, 0, 0, 0, -1, 0).FormatEraDate(withYear || firstWithYear ? "%y年\n%#m月" : "%#m月");
      CRect cell(left, drawArea.top + j * r, left + kLabelColumns * cw, drawArea.top + (j + 1) * r);
      const CSize extent = dc->GetTextExtent(text);
      // Two lines when the year is shown: centred as a block.
      if (withYear || firstWithYear) cell.top += std::max(0, (cell.Height() - 2 * int(extent.cy)) / 2);
      // DT_VCENTER works only with DT_SINGLELINE, which would ignore the line break, so the
      // two-line label goes without both and relies on the shifted top.
      dc->DrawText(text, text.GetLength(), &cell, DT_CENTER | DT_NOPREFIX | (withYear || firstWithYear ? 0 : DT_VCENTER | DT_SINGLELINE));
    }
    dc->SelectObject(before);
  }

  CBrush holidayFill(dataPrefs != nullptr ? dataPrefs->calendarColours[1].colour : 0);
  for (int j = 0; j < months; ++j) {
    const CTime month = AddMonths(groupFirst, 0, j, 1);
    const int days = DaysInMonth(month.GetYear(), month.GetMonth());
    for (int d = 0; d < days; ++d) {
      const CTime day = AddDays(month, d);
      const int column = DayColumn(month, day);
      CRect cell(left + (kLabelColumns + column) * cw, drawArea.top + j * r, left + (kLabelColumns + column + 1) * cw,
                 drawArea.top + j * r + c);
      CFont font;
      // Two digits side by side fit the cell.
      CFont* before = SelectDayFont(&font, cw / 2, c, day);
      dc->SetTextColor(GetDateColor(day));
      if (fillHolidays && IsHoliday(day)) {
        CRect box(cell.left + 3, cell.top + 3, cell.right - 2, cell.bottom - 2);
        dc->FillRect(&box, &holidayFill);
        dc->SetTextColor(kWhite);
      }
      CString number;
      number.Format("%d", day.GetDay());
      dc->DrawText(number, number.GetLength(), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      if (before != nullptr) dc->SelectObject(before);
    }
  }

  CFont contents;
  CFont* before = SelectContentFont(&contents, 0, 0, 1, FALSE);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  if (r < c + metrics.tmHeight) {
    if (before != nullptr) dc->SelectObject(before);
    contents.DeleteObject();
    before = SelectContentFont(&contents, cw, std::max(1, r - c), 1, FALSE);
    dc->GetTextMetrics(&metrics);
  }
  for (int j = 0; j < months; ++j) {
    const CTime month = AddMonths(groupFirst, 0, j, 1);
    Line(dc, left + kLabelColumns * cw, drawArea.top + j * r + c, right, drawArea.top + j * r + c);
    DrawRange(month, AddDays(month, DaysInMonth(month.GetYear(), month.GetMonth()) - 1), metrics.tmMaxCharWidth,
              metrics.tmHeight, FALSE, FALSE, CTime());
  }
  if (before != nullptr) dc->SelectObject(before);
}

void CYearPlanDetailPrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL, BOOL, CTime) {
  if (!IsScheduleYear(first.GetYear()) || dc == nullptr || dataPrefs == nullptr) return;
  CFont font;
  CFont* before = SelectContentFont(&font, width, height, 1, FALSE);
  // Rectangle fills with the selected brush, so bars are white inside unless DrawPeriodBar selects
  // its own fill.
  HGDIOBJ brush = dc->SelectStockObject(WHITE_BRUSH);
  const MonthLanes& packed = LanesOf(MonthFirst(first));
  LineMask mask{};
  for (size_t i = 0; i < packed.periods.size(); ++i) {
    const int lane = packed.lanes[i];
    // Lanes outside this window belong to the group's other pages.
    if (lane < firstLane || lane >= firstLane + lanesPerPage) continue;
    const auto* period = static_cast<const PeriodScheduleRecord*>(packed.periods[i]);
    dc->SetTextColor(GetItemColor(dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group,
                                  period->division, FALSE));
    const CTime start = std::max(DayOf(period->startDate), first);
    barEnd_ = std::min(DayOf(period->endDate), last);
    for (CTime day = start; day <= barEnd_;) {
      const int drawn = DrawPeriodBar(lane - firstLane, mask, first, day, DayIndex(day, barEnd_), period);
      if (drawn <= 0) break;
      day = AddDays(day, drawn);
    }
  }
  dc->SelectObject(brush);
  if (before != nullptr) dc->SelectObject(before);
}

// Expects the item font and the period's colour to be set in dc already, and drawArea.top to stand
// below the weekday row. Returns the days drawn, by which DrawRange moves on.
int CYearPlanDetailPrintPage::DrawPeriodBar(int line, LineMask&, CTime first, CTime day, int daysLeft,
                                            const PeriodScheduleRecord* period) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int h = metrics.tmHeight;
  const CTime month = MonthFirst(first);
  // Both counts include the day itself: from the 28th of a 31-day month with 3 days left it is
  // min(4, 4) = 4.
  const int days = std::max(1, std::min(daysLeft + 1, DaysInMonth(month.GetYear(), month.GetMonth()) - day.GetDay() + 1));
  const int row = MonthsBetween(groupFirst, month);
  const int cw = cellSize.cx;
  const int left = drawArea.left + (kLabelColumns + DayColumn(month, day)) * cw;
  const int top = drawArea.top + row * gridOrigin.y + dayRowHeight + line * h;
  CRect bar(left, top, left + cw * days, top + h);
  const COLORREF colour = dc->GetTextColor();
  CBrush fill(colour);
  CBrush* oldBrush = nullptr;
  if (titleBandFilled) {
    oldBrush = dc->SelectObject(&fill);
    dc->SetTextColor(IsLightColour(colour) ? RGB(0, 0, 0) : kWhite);
  }
  dc->Rectangle(&bar);
  if (dataPrefs->longs512[2] != 0) {
    const CString subject = FirstLine(period->subject);
    dc->DrawText(subject, subject.GetLength(), &bar, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  Line(dc, drawArea.left + kLabelColumns * cw, bar.bottom, drawArea.left + (kLabelColumns + kDayColumns) * cw, bar.bottom);
  if (oldBrush != nullptr) dc->SelectObject(oldBrush);
  // DrawRange sets the colour once a period, before its loop over the days, so a further call for
  // the same period needs it back.
  dc->SetTextColor(colour);
  return days;
}

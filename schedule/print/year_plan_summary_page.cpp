/*
 * Prints the summary year plan: a group of months along one time axis, with a row for each period.
 * The constructor runs LayoutGroups with page -1, which collects the periods, takes over their
 * copies and counts rows and pages. DrawPage then has LayoutGroups find the page's group and first
 * period, sets the column widths, row height and grid, and calls DrawRange, which hands each
 * period to DrawPeriodBar. These steps share drawArea, labelWidth, dayWidth and cellSize, so the
 * geometry must be set before a bar is drawn.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/calendar_days.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/year_plan_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"

namespace {

// Ten full-width digits: their width in the content font is the normal width of the subject
// column.
constexpr char kLabelSample[] = "１２３４５６７８９０";

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

CYearPlanSummaryPrintPage::CYearPlanSummaryPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CYearPlanPrintPage(printer, copyCount, first, last, true) {
  CTime from, next;
  int period = 0;
  LayoutGroups(from, next, period, -1);
}

CYearPlanSummaryPrintPage::~CYearPlanSummaryPrintPage() {
  for (auto& periods : groupPeriods_)
    for (void* period : periods) std::free(period);
}

// Takes fractions of a day, which the quarter lines need, and cuts the result to a whole unit.
int CYearPlanSummaryPrintPage::DayX(double day) const { return drawArea.left + labelWidth + int(day * dayWidth); }

void CYearPlanSummaryPrintPage::LayoutGroups(CTime& first, CTime& next, int& period, int page) {
  if (page < 0) {
    groups_ = YearPlanGroups(rangeStart, rangeEnd, monthsPerPage);
    // A repeated count must free the old copies before it drops the pointers to them.
    for (auto& periods : groupPeriods_)
      for (void* period : periods) std::free(period);
    groupPeriods_.clear();
    for (const MonthGroup& group : groups_) {
      CollectPeriods(group.first, AddDays(group.next, -1));
      groupPeriods_.emplace_back();
      for (int i = 0; i < records.GetSize(); ++i) groupPeriods_.back().push_back(records.GetAt(i));
      records.RemoveAll();  // the copies are the group's now
    }
  }
  const std::vector<MonthGroup>& groups = groups_;
  if (page < 0) {
    // One row a page is the fallback without a device context, and keeps the division below from a
    // zero divisor.
    groupRows.assign(groups.size(), 1);
    if (dc != nullptr) {
      CFont title;
      CFont* before = SelectTextFont(&title, 0, 26);
      const int titleHeight = dc->GetTextExtent("0").cy + 2;
      if (before != nullptr) dc->SelectObject(before);
      CFont contents;
      before = SelectContentFont(&contents, 0, 0, 1, FALSE);
      const int label = dc->GetTextExtent(kLabelSample).cx;
      TEXTMETRICA metrics{};
      dc->GetTextMetrics(&metrics);
      const int lineHeight = std::max(1, int(metrics.tmHeight));
      // The old font goes back first, because a GDI object must not be deleted while it is
      // selected.
      if (before != nullptr) dc->SelectObject(before);
      // Each group's own rows: the date row's height follows the group's day width.
      for (size_t g = 0; g < groups.size(); ++g) {
        const int days = DayIndex(groups[g].first, groups[g].next);
        // DrawPage narrows its area by the same formula, so the rows counted here match the page
        // drawn: a width of 4100 gives 3900.
        const int width = 39 * (pageArea.Width() / 41);
        const double day = std::max(1.0, double(width - label) / std::max(1, days));
        CFont date;
        before = SelectTextFont(&date, 0, 0);
        int dateHeight = dc->GetTextExtent("0").cy;
        if (before != nullptr) dc->SelectObject(before);
        date.DeleteObject();
        before = SelectTextFont(&date, int(day * 8), dateHeight);
        dateHeight = dc->GetTextExtent("0").cy;
        if (before != nullptr) dc->SelectObject(before);
        groupRows[g] = std::max(1, (pageArea.Height() - titleHeight - dateHeight) / lineHeight);
      }
    }
  }
  int pages = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const int periods = int(groupPeriods_[g].size());
    const int rows = g < groupRows.size() ? groupRows[g] : 1;
    // Rounds up, and an empty group still takes a page: 45 periods at 20 rows give 64 / 20 = 3
    // pages, no periods give 1.
    const int groupPages = std::max(1, (periods + rows - 1) / rows);
    // Pages count from 1 and `pages` holds those before this group. For page 5 after 3 pages, at
    // 20 rows, the first period is (5 - 3 - 1) * 20 = 20.
    if (page > pages && page <= pages + groupPages) {
      first = groups[g].first;
      next = groups[g].next;
      rowsPerPage = rows;
      period = (page - pages - 1) * rows;
      return;
    }
    pages += groupPages;
  }
  if (page < 0) pageCount = pages;
}

void CYearPlanSummaryPrintPage::DrawPage(int page) {
  monthsPerPage = MonthsOption();
  CTime groupFirst, next;
  LayoutGroups(groupFirst, next, firstPeriod, page);
  CPrintPage::DrawPage(page);
  // A page outside the count leaves `next` at zero, and nothing more is drawn.
  if (dc == nullptr || next.GetTime() == 0) return;
  drawArea.right = drawArea.left + 39 * (drawArea.Width() / 41);
  char pages[32];
  std::snprintf(pages, sizeof pages, "  %d/%d頁", page, pageCount);
  const bool era = dataPrefs != nullptr && dataPrefs->homeWords[2] == 2;
  const CSize title = DrawHeader(YearPlanTitle({groupFirst, next}, era), TRUE, pages);
  drawArea.top += title.cy + 2;

  CFont contents;
  CFont* before = SelectContentFont(&contents, 0, 0, 1, FALSE);
  labelWidth = dc->GetTextExtent(kLabelSample).cx;
  if (before != nullptr) dc->SelectObject(before);
  CFont date;
  before = SelectTextFont(&date, 0, 0);
  int dateHeight = dc->GetTextExtent("0").cy;
  if (before != nullptr) dc->SelectObject(before);
  const int days = std::max(1, DayIndex(groupFirst, next));
  dayWidth = double(drawArea.Width() - labelWidth) / days;
  // A day keeps at least one unit and the label column gives up the room: 366 days on a width of
  // 400 leave it 34.
  if (dayWidth < 1.0) {
    dayWidth = 1.0;
    labelWidth = drawArea.Width() - days;
  }
  date.DeleteObject();
  before = SelectTextFont(&date, int(dayWidth * 8), dateHeight);
  dateHeight = dc->GetTextExtent("0").cy;
  const int rowHeight = std::max(1, (drawArea.Height() - dateHeight) / rowsPerPage);
  cellSize = CSize(int(dayWidth), rowHeight);

  const int top = drawArea.top, bottom = drawArea.bottom;
  Line(dc, drawArea.left, top, drawArea.left, bottom);
  Line(dc, drawArea.right, top, drawArea.right, bottom);
  Line(dc, drawArea.left, top + dateHeight, drawArea.right, top + dateHeight);
  dc->SetTextColor(0);
  for (CTime month = groupFirst; month < next; month = AddMonths(month, 0, 1, 1)) {
    const int o = DayIndex(groupFirst, month);
    const int m = DaysInMonth(month.GetYear(), month.GetMonth());
    Line(dc, DayX(o), top, DayX(o), bottom);
    // A month of 30 days gets lines at 7.5, 15 and 22.5 days.
    for (int quarter = 1; quarter < 4; ++quarter)
      Line(dc, DayX(o + m * quarter / 4.0), top + dateHeight, DayX(o + m * quarter / 4.0), bottom);
    const CString label = CDatedText(month.GetYear(), month.GetMonth(), 1, 0, 0, 0, -1, 0).FormatEraDate(" %y/%#m ");
    CRect cell(DayX(o) + 1, top, DayX(o + m), top + dateHeight);
    dc->DrawText(label, label.GetLength(), &cell, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  Line(dc, drawArea.left, bottom, drawArea.right, bottom);
  if (before != nullptr) dc->SelectObject(before);
  // DrawPeriodBar counts its rows from drawArea.top, so the date row is cut off first.
  drawArea.top += dateHeight;
  DrawRange(groupFirst, AddDays(next, -1), 0, 0, FALSE, FALSE, CTime());
}

void CYearPlanSummaryPrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL, BOOL, CTime) {
  if (!IsScheduleYear(first.GetYear()) || dc == nullptr || dataPrefs == nullptr) return;
  CFont font;
  CFont* before = SelectContentFont(&font, width, height, 1, FALSE);
  HGDIOBJ brush = dc->SelectStockObject(WHITE_BRUSH);
  const std::vector<void*>* periods = nullptr;
  // The group is found again by its first day, so `first` must be exactly a group's start;
  // otherwise no row is drawn.
  for (size_t g = 0; g < groups_.size(); ++g)
    if (groups_[g].first == first) periods = &groupPeriods_[g];
  LineMask mask{};
  for (int row = 0, i = firstPeriod; periods != nullptr && row < rowsPerPage && i < int(periods->size()); ++row, ++i) {
    const auto* period = static_cast<const PeriodScheduleRecord*>((*periods)[size_t(i)]);
    // Clips the period to the group and counts days from its start: 20 March to 10 April in a
    // group from 1 April gives s = 0 and e = 9, a bar of ten days.
    const int s = DayIndex(first, std::max(DayOf(period->startDate), first));
    const int e = DayIndex(first, std::min(DayOf(period->endDate), last));
    // The text colour carries the period's colour to DrawPeriodBar, which reads it back.
    dc->SetTextColor(GetItemColor(dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group,
                                  period->division, FALSE));
    DrawPeriodBar(row, mask, first, AddDays(first, s), std::max(0, e - s), period);
  }
  dc->SelectObject(brush);
  if (before != nullptr) dc->SelectObject(before);
}

int CYearPlanSummaryPrintPage::DrawPeriodBar(int line, LineMask&, CTime first, CTime day, int daysLeft,
                                             const PeriodScheduleRecord* period) {
  const COLORREF colour = dc->GetTextColor();
  dc->SetTextColor(0);
  CBrush fill(colour);
  // Without a fill the bar keeps the white brush that DrawRange selected.
  CBrush* oldBrush = titleBandFilled ? dc->SelectObject(&fill) : nullptr;
  const int s = DayIndex(first, day);
  const int top = drawArea.top + line * cellSize.cy + 1;
  CRect bar(DayX(s), top, DayX(s) + int((daysLeft + 1) * dayWidth), top + cellSize.cy);
  dc->Rectangle(&bar);
  if (dataPrefs->longs512[2] != 0) {
    const CString subject = FirstLine(period->subject);
    CRect label(drawArea.left + 1, bar.top, drawArea.left + labelWidth, bar.bottom);
    dc->DrawText(subject, subject.GetLength(), &label, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  Line(dc, drawArea.left, bar.bottom, drawArea.right, bar.bottom);
  // `fill` must be out of the device context before its destructor deletes it.
  if (oldBrush != nullptr) dc->SelectObject(oldBrush);
  dc->SetTextColor(colour);
  return daysLeft;
}

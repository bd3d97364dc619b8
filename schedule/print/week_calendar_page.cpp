/*
 * Draws a week a page as a blank form, either as boxes or as ruled rows. DrawPage chooses the
 * layout, and both ways first call DrawWeekHeader, which sets weekFirst and moves the top of
 * drawArea below the header. Cell sizes are worked out after that, and each day's heading leaves
 * its height in dayHeadingHeight, from which CellOrigin finds where entries start.
 */
#include <algorithm>

#include "data/settings/data_prefs.h"
#include "schedule/print/week_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"

namespace {

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

CWeekCalendarPrintPage::CWeekCalendarPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CSchedulePrintPage(printer, copyCount, first, last), layout(kWeekCalendarLayout) {
  // Set before the pages are counted, because the count depends on which weekday a week starts
  // with.
  weekStart = dataPrefs != nullptr ? dataPrefs->bytes178[0] : 0;
  pageCount = CountWeekPages();
  dayHeadingHeight = 0;
}

bool CWeekCalendarPrintPage::DrawsRows() const {
  // The rows option applies to the calendar layout alone; a page with another layout value gets
  // the boxes.
  return layout == kWeekCalendarLayout && dataPrefs != nullptr && dataPrefs->schedulePrintOptions[0] != 0;
}

CPoint CWeekCalendarPrintPage::GetCellPoint(int lineHeight, int index, int x, int row, int width, int dy) {
  CPoint point = GetRowOrigin(lineHeight, x, row);
  // Places 0 to 2 fill the upper row and 3 to 5 the lower one; place 6 takes the lower half of the
  // last box. With boxes 100 wide and 200 high, place 4 lies at (100, 200) and place 6 at (200,
  // 300) from the row origin.
  if (!DrawsRows()) {
    if (index < 3)
      point.x += index * width;
    else if (index < 6)
      point.Offset((index - 3) * width, dy);
    else
      point.Offset(2 * width, dy + dy / 2);
  }
  position = point;
  return point;
}

CPoint CWeekCalendarPrintPage::CellOrigin(CTime, CTime day) {
  // With a line height of 1, the row argument acts as a distance: the height of the heading. The
  // weekday column counts from 1, the place in the week from 0.
  return GetCellPoint(1, GetWeekdayColumn(day.GetDayOfWeek()) - 1, 0, dayHeadingHeight, cellSize.cx, cellSize.cy);
}

void CWeekCalendarPrintPage::DrawRange(CTime, CTime, int, int, BOOL, BOOL, CTime) {}

void CWeekCalendarPrintPage::DrawPage(int page) {
  if (DrawsRows())
    DrawWeekRows(page);
  else
    DrawWeekBoxes(page);
}

void CWeekCalendarPrintPage::DrawWeekHeader(int page) {
  CPrintPage::DrawPage(page);
  weekFirst = WeekOfPage(page);
  if (dc == nullptr) return;
  CString title;
  // Shows day numbers alone, so a week across a month's end can read "28-4".
  title.Format("%d-%d", weekFirst.GetDay(), AddDays(weekFirst, 6).GetDay());
  // The week calendar is a form to fill in: it carries no print date.
  const CSize extent = DrawHeader(title, layout != kWeekCalendarLayout, nullptr);
  CFont font;
  CFont* before = SelectDayFont(&font, 0, IsSystemNotebookForm() ? 9 : 14, CTime(0));
  CRect label(drawArea.left + extent.cx + 4, drawArea.top + 1, drawArea.right - 2, drawArea.top + extent.cy + 2);
  const CString month = CDatedText(weekFirst.GetYear(), weekFirst.GetMonth(), weekFirst.GetDay(), 0, 0, 0, -1, 0)
                            .FormatEraDate("%y年%#m月");
  dc->DrawText(month, month.GetLength(), &label, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
  if (before != nullptr) dc->SelectObject(before);
  // Callers compute their boxes or rows after this, from the area that is left.
  drawArea.top += extent.cy;
}

void CWeekCalendarPrintPage::DrawWeekBoxes(int page) {
  DrawWeekHeader(page);
  if (dc == nullptr) return;
  const int w = drawArea.Width() / 3;
  const int h = drawArea.Height() / 2;
  cellSize = CSize(w, h);
  const CRect& area = drawArea;
  for (int j = 0; j <= 3; ++j) Line(dc, area.left + j * w, area.top, area.left + j * w, area.bottom);
  Line(dc, area.left, area.top, area.left + 3 * w, area.top);
  Line(dc, area.left, area.top + h, area.left + 3 * w, area.top + h);
  // Halves the third box of the lower row for the last two days of the week.
  Line(dc, area.left + 2 * w, area.top + h + h / 2, area.left + 3 * w, area.top + h + h / 2);
  Line(dc, area.left, area.bottom, area.left + 3 * w, area.bottom);
  for (int i = 0; i < 7; ++i) {
    const CTime day = AddDays(weekFirst, i);
    dayHeadingHeight = DrawWeekDayHeading(day, GetCellPoint(0, i, 0, 0, w, h), w);
  }
}

void CWeekCalendarPrintPage::DrawWeekRows(int page) {
  DrawWeekHeader(page);
  if (dc == nullptr) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  // Leaves one text line free between the header and the first row.
  drawArea.top += metrics.tmHeight;
  const int h = drawArea.Height() / 7;
  cellSize = CSize(drawArea.Width(), h);
  CPen solid(PS_SOLID, 0, RGB(0, 0, 0));
  CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
  for (int i = 0; i < 7; ++i) {
    const int top = drawArea.top + i * h;
    dayHeadingHeight = DrawWeekDayHeading(AddDays(weekFirst, i), CPoint(drawArea.left, top), drawArea.Width());
    // A heading line high at least, so that the rule loop always moves on.
    const int step = std::max(1, dayHeadingHeight);
    // Leaves out a rule that would come within half a step of the next day. With a day 100 high
    // and a step of 15, rules fall at 0 to 90; the next at 105 is dropped.
    for (int k = 0; top + k * step + step / 2 < top + h; ++k) {
      CPen* before = dc->SelectObject(k == 0 ? &solid : &dotted);
      Line(dc, drawArea.left, top + k * step, drawArea.right, top + k * step);
      dc->SelectObject(before);
    }
  }
  // The closing line is drawn at the bottom of the area, so units left over from dividing by 7
  // fall to the last day.
  CPen* before = dc->SelectObject(&solid);
  Line(dc, drawArea.left, drawArea.bottom, drawArea.right, drawArea.bottom);
  dc->SelectObject(before);
}

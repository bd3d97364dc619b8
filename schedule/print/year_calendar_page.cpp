/*
 * Prints a calendar of one year a page, its twelve month boxes set out in two, three or four
 * columns. DrawPage works downwards from the header: grid lines, month numbers, weekday names,
 * then the days. It moves drawArea.top past a band once the band is drawn, and GetRowOrigin reads
 * that edge, so the steps must keep their order. Without the preferences the page ends after the
 * weekday names.
 */
#include <algorithm>
#include <string>

#include "schedule/print/calendar_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/day_marks.h"

namespace {

const char* const kWeekdayNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fonts of the day numbers, by the day's style.
enum DayFont { kPlain, kHoliday, kSunday, kSaturday };

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

CYearCalendarPrintPage::CYearCalendarPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CDatePrintPage(printer, copyCount, first, last) {
  // Counts both end years, so 1997 to 1999 gives 3 pages; a range that ends in an earlier year
  // than it starts gives none.
  pageCount = std::max(0, rangeEnd.GetYear() - rangeStart.GetYear() + 1);
}

int CYearCalendarPrintPage::Columns() const {
  const int type = dataPrefs != nullptr ? dataPrefs->schedulePrintOptions[0] : 0;
  // Each of these counts must divide 12, since DrawPage takes 12 / columns as its rows: 2 gives 6
  // rows, 3 gives 4 and 4 gives 3.
  return type == 0 ? 2 : type == 1 ? 4 : 3;
}

CPoint CYearCalendarPrintPage::GetRowOrigin(int monthIndex, int boxWidth, int boxHeight) {
  const int columns = Columns();
  // With 3 columns, month index 7 (August) falls in column 7 % 3 = 1 and row 7 / 3 = 2, counted
  // from 0.
  position = CPoint(drawArea.left + (monthIndex % columns) * boxWidth, drawArea.top + (monthIndex / columns) * boxHeight);
  return position;
}

void CYearCalendarPrintPage::DrawPage(int page) {
  const int year = rangeStart.GetYear() + page - 1;
  CPrintPage::DrawPage(page);
  if (dc == nullptr) return;
  const CSize extent = DrawHeader(CDatedText(year, 1, 1, 0, 0, 0, -1, 0).FormatEraDate("%y"), FALSE, nullptr);
  drawArea.top += extent.cy + 2;

  const int columns = Columns();
  const int rows = 12 / columns;
  const int boxWidth = drawArea.Width() / columns;
  const int boxHeight = drawArea.Height() / rows;
  gridOrigin = CPoint(boxWidth, boxHeight);
  for (int j = 0; j <= columns; ++j)
    Line(dc, drawArea.left + j * boxWidth, drawArea.top, drawArea.left + j * boxWidth, drawArea.top + rows * boxHeight);
  for (int i = 0; i <= rows; ++i)
    Line(dc, drawArea.left, drawArea.top + i * boxHeight, drawArea.left + columns * boxWidth, drawArea.top + i * boxHeight);
  const int w = boxWidth / 7;
  const int h = boxHeight / 9;  // two rows for the month, one for the weekdays, six for the weeks
  cellSize = CSize(w, h);

  {
    CFont font;
    CFont* before = SelectTextFont(&font, w, 2 * h);
    dc->SetTextColor(0);
    for (int m = 1; m <= 12; ++m) {
      CPoint corner = GetRowOrigin(m - 1, boxWidth, boxHeight);
      CRect box(corner.x, corner.y, corner.x + boxWidth, corner.y + 2 * h);
      dc->DrawText(std::to_string(m).c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    // The font goes out of scope with this block, and GDI can't delete a font that is still
    // selected.
    if (before != nullptr) dc->SelectObject(before);
  }
  drawArea.top += 2 * h;

  for (int i = 0; i < 7; ++i) {
    CFont font;
    dc->SetTextColor(GetWeekdayColor(i));
    CFont* before = SelectWeekdayFont(&font, w, h, i);
    for (int m = 1; m <= 12; ++m) {
      // i is 0 for Sunday while CTime numbers Sunday 1, hence i + 1; the column comes back counted
      // from 1, hence - 1.
      CPoint corner = GetCellPoint(m - 1, GetWeekdayColumn(i + 1) - 1, boxWidth, boxHeight, w, 0);
      CRect cell(corner.x, corner.y, corner.x + w, corner.y + h);
      dc->DrawText(kWeekdayNames[i], -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    if (before != nullptr) dc->SelectObject(before);
  }
  drawArea.top += h;

  if (dataPrefs == nullptr) return;
  CFont fonts[4];
  FittingFont fitting[4] = {{&fonts[kPlain], {}, 0},
                            {&fonts[kHoliday], {}, 0},
                            {&fonts[kSunday], {}, 0},
                            {&fonts[kSaturday], {}, 0}};
  // The order of DayFont is tied to calendarColours: entries 1 to 3 give the styles of holiday,
  // Sunday and Saturday.
  for (int k = 1; k < 4; ++k) std::copy_n(dataPrefs->calendarColours[k].flags, 4, fitting[k].style);
  const int saved = dc->SaveDC();  // the fonts are deselected before they go
  if (!SelectFittingFonts(fitting, paper.fonts[kCalendarFont], w, h, 32, FALSE)) {
    dc->RestoreDC(saved);
    return;
  }
  CBrush disc;
  CPen discPen;
  for (int m = 1; m <= 12; ++m) {
    CTime day = CTime(year, m, 1, 0, 0, 0);
    // Goes back to the first day of the week, so that counter / 7 is the week's row. A month
    // starting in column 4 begins 3 days early, and its 5th, at counter 7, opens the second row.
    day = AddDays(day, -(GetWeekdayColumn(day.GetDayOfWeek()) - 1));
    // The month's holidays, with the rule days of the shown divisions.
    for (int counter = 0; day.GetYear() * 12 + day.GetMonth() <= year * 12 + m; ++counter, day = AddDays(day, 1)) {
      if (day.GetMonth() != m) continue;
      const bool holiday = ReadDayMarks(day, 1).front().holiday;
      const int dow = day.GetDayOfWeek();
      dc->SelectObject(&fonts[holiday ? kHoliday : dow == 1 ? kSunday : dow == 7 ? kSaturday : kPlain]);
      dc->SetTextColor(GetDateColor(day));
      CPoint corner = GetCellPoint(m - 1, GetWeekdayColumn(dow) - 1, boxWidth, boxHeight, w, (counter / 7) * h);
      CRect cell(corner.x, corner.y, corner.x + w, corner.y + h);
      if (fillHolidays && IsHoliday(day)) {
        // Brush and pen are made once, at the first filled holiday of the page, and then serve the
        // later ones.
        if (disc.m_hObject == 0) {
          disc.CreateSolidBrush(dc->GetTextColor());
          discPen.CreatePen(PS_SOLID, 0, dc->GetTextColor());
        }
        const int diameter = std::min(h, w);
        CRect round(cell.CenterPoint().x - diameter / 2, cell.CenterPoint().y - diameter / 2, 0, 0);
        round.right = round.left + diameter;
        round.bottom = round.top + diameter;
        CBrush* oldBrush = dc->SelectObject(&disc);
        CPen* oldPen = dc->SelectObject(&discPen);
        dc->Ellipse(&round);
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
        dc->SetTextColor(kWhite);
      }
      dc->DrawText(std::to_string(day.GetDay()).c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
  }
  dc->RestoreDC(saved);
}

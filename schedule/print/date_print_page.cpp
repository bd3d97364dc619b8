#include "schedule/print/date_print_page.h"

#include "platform/base/calendar_days.h"
#include "schedule/week/day_marks.h"

namespace {

// The day styles of the data-file preferences.
constexpr int kHolidayStyle = 1;
constexpr int kSundayStyle = 2;
constexpr int kSaturdayStyle = 3;

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

}  // namespace

CPoint CGridPrintPage::GetCellPoint(int lineHeight, int column, int x, int row, int columnWidth, int dy) {
  CPoint point = GetRowOrigin(lineHeight, x, row);
  point.x += column * columnWidth;
  point.y += dy;
  position = point;
  return point;
}

CPoint CGridPrintPage::GetRowOrigin(int lineHeight, int x, int row) {
  position = CPoint(drawArea.left + x, drawArea.top + row * lineHeight);
  return position;
}

BOOL CGridPrintPage::IsHoliday(CTime date) {
  auto [known, added] = holidays_.try_emplace(DayNumberOf(date.GetYear(), date.GetMonth(), date.GetDay()), false);
  if (added) known->second = ReadDayMarks(date, 1).front().holiday;
  return known->second ? TRUE : FALSE;
}

CDatePrintPage::CDatePrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CGridPrintPage(printer, copyCount, first, last, 0, 0, 1) {
  if (dataPrefs == nullptr) return;
  SetPaper(dataPrefs->schedulePrint);
  const uint16_t* options = dataPrefs->schedulePrintOptions;
  monochrome = options[1];
  titleBandFilled = options[2];
  fillHolidays = options[3];
  printFormMarks = options[4];
}

CDatePrintPage::CDatePrintPage(CDC* printer, int copyCount, int value1, int value2, ToDoSettings)
    : CGridPrintPage(printer, copyCount, 0, 0, value1, value2, 0) {}

COLORREF CDatePrintPage::GetWeekdayColor(int dayIndex) {
  if (monochrome || dataPrefs == nullptr) return 0;
  if (dayIndex == kSunday - 1) return dataPrefs->calendarColours[kSundayStyle].colour;
  if (dayIndex == kSaturday - 1) return dataPrefs->calendarColours[kSaturdayStyle].colour;
  return 0;
}

COLORREF CDatePrintPage::GetDateColor(CTime date) {
  if (monochrome || dataPrefs == nullptr) return 0;
  if (IsHoliday(date)) return dataPrefs->calendarColours[kHolidayStyle].colour;
  return GetWeekdayColor(date.GetDayOfWeek() - 1);
}

const DAYSTYLE* CDatePrintPage::DayStyle(CTime date) {
  if (dataPrefs == nullptr) return nullptr;
  if (IsHoliday(date)) return &dataPrefs->calendarColours[kHolidayStyle];
  if (date.GetDayOfWeek() == kSunday) return &dataPrefs->calendarColours[kSundayStyle];
  if (date.GetDayOfWeek() == kSaturday) return &dataPrefs->calendarColours[kSaturdayStyle];
  return nullptr;
}

CFont* CDatePrintPage::SelectStyled(CFont* font, const FONTBLOCK& block, const BYTE* style, int width, int height) {
  if (width != 0 && height != 0) return SelectFittingFont(font, style, 0, block, width, height, FALSE);
  return SelectFont(font, style, 0, block, width, height, FALSE);
}

CFont* CDatePrintPage::SelectWeekdayFont(CFont* font, int width, int height, int dayIndex) {
  if (dataPrefs == nullptr) return nullptr;
  const BYTE* style = nullptr;
  if (dayIndex == kSunday - 1) style = dataPrefs->calendarColours[kSundayStyle].flags;
  if (dayIndex == kSaturday - 1) style = dataPrefs->calendarColours[kSaturdayStyle].flags;
  return SelectStyled(font, paper.fonts[kDateFont], style, width, height);
}

CFont* CDatePrintPage::SelectDayFont(CFont* font, int width, int height, CTime date) {
  if (dataPrefs == nullptr) return nullptr;
  static const BYTE kBold[4] = {1, 0, 0, 0};
  const DAYSTYLE* day = date.GetYear() < 1988 ? nullptr : DayStyle(date);
  const BYTE* style = date.GetYear() < 1988 ? kBold : day != nullptr ? day->flags : nullptr;
  return SelectStyled(font, paper.fonts[kDateFont], style, width, height);
}

CFont* CDatePrintPage::SelectTextFont(CFont* font, int width, int height) {
  static const BYTE kBold[4] = {1, 0, 0, 0};
  return SelectStyled(font, paper.fonts[kCalendarFont], kBold, width, height);
}

CFont* CDatePrintPage::SelectTextDayFont(CFont* font, int width, int height, CTime date) {
  const DAYSTYLE* day = DayStyle(date);
  return SelectStyled(font, paper.fonts[kCalendarFont], day != nullptr ? day->flags : nullptr, width, height);
}

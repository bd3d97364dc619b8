#include <algorithm>

#include "data/settings/data_prefs.h"
#include "schedule/print/week_pages.h"
#include "schedule/week/day_marks.h"

namespace {

constexpr int kMostLines = 32;
// The sixth and seventh days of the week share the last box of the second row.
constexpr int kFirstHalfBoxColumn = 6;

}  // namespace

CWeekSchedulePrintPage::CWeekSchedulePrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CWeekCalendarPrintPage(printer, copyCount, first, last) {
  layout = kWeekScheduleLayout;
}

void CWeekSchedulePrintPage::DrawPage(int page) {
  CWeekCalendarPrintPage::DrawPage(page);
  if (dc == nullptr) return;
  DrawRange(weekFirst, AddDays(weekFirst, 6), 0, 0, FALSE, FALSE, CTime(1997, 1, 1, 0, 0, 0));
}

void CWeekSchedulePrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries,
                                       BOOL monthMode, CTime monthDate) {
  CSchedulePrintPage::DrawRange(first, last, width, height, markAnniversaries, monthMode, monthDate);
}

// The week view's switches of what it shows.
BOOL CWeekSchedulePrintPage::PrintsSchedules() { return dataPrefs != nullptr && dataPrefs->longs118[0] != 0; }
BOOL CWeekSchedulePrintPage::PrintsPeriods() { return dataPrefs != nullptr && dataPrefs->longs118[1] != 0; }
BOOL CWeekSchedulePrintPage::PrintsToDos() { return dataPrefs != nullptr && dataPrefs->longs118[2] != 0; }

int CWeekSchedulePrintPage::GetLinesPerCell(CTime day, int lineHeight) {
  if (lineHeight <= 0) return 0;
  int height = cellSize.cy;
  if (GetWeekdayColumn(day.GetDayOfWeek()) >= kFirstHalfBoxColumn) height /= 2;
  const int lines = (height - dayHeadingHeight) / lineHeight;
  return std::clamp(lines, 0, kMostLines);
}

int CWeekSchedulePrintPage::DrawPeriodBar(int line, LineMask&, CTime first, CTime day, int daysLeft,
                                          const PeriodScheduleRecord* period) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int column = GetWeekdayColumn(day.GetDayOfWeek());
  int cells = 1;
  if (column < 4) {
    cells = std::max(1, std::min(3 - column, daysLeft) + 1);
  } else if (column < kFirstHalfBoxColumn) {
    cells = std::max(1, std::min(kFirstHalfBoxColumn - column, daysLeft) + 1);
    // Below the half box's last line the bar ends before the sixth day; the walk then passes
    // the half boxes by, and the line stays taken where the bar stands.
    if (column + cells - 1 >= kFirstHalfBoxColumn &&
        line >= GetLinesPerCell(AddDays(first, kFirstHalfBoxColumn - 1), metrics.tmHeight))
      cells = kFirstHalfBoxColumn - column;
  }
  const CPoint origin = CellOrigin(first, day);
  DrawBar(CRect(origin.x, origin.y + line * metrics.tmHeight, origin.x + cells * cellSize.cx,
                origin.y + (line + 1) * metrics.tmHeight),
          period);
  return cells;
}

/*
 * Holds what the week layouts share: finding the first day of a page's week, counting the pages
 * and drawing a day's heading. CountWeekPages steps on from WeekOfPage, so numbering and count
 * agree.
 */
#include <algorithm>
#include <vector>

#include "data/settings/data_prefs.h"
#include "schedule/print/schedule_print_page.h"
#include "schedule/records/rokuyo.h"
#include "schedule/week/day_marks.h"

namespace {

const char* const kWeekdayNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

CTime CSchedulePrintPage::WeekOfPage(int page) {
  // Page 1 holds the week of rangeStart. If that day is in column 4, the offset is 7 - 4 - 6 = -3
  // days, and page 2 starts 7 days later at +4.
  return AddDays(rangeStart, 7 * page - GetWeekdayColumn(rangeStart.GetDayOfWeek()) - 6);
}

int CSchedulePrintPage::CountWeekPages() {
  int weeks = 0;
  // A week counts as long as its first day is not after the end of the range.
  for (CTime day = WeekOfPage(1); day <= rangeEnd; day = AddDays(day, 7)) ++weeks;
  return weeks;
}

// Returns the height of the heading line, which callers use to place what comes below it.
int CSchedulePrintPage::DrawWeekDayHeading(CTime day, CPoint topLeft, int width) {
  CFont font;
  CFont* before = SelectDayFont(&font, 0, 0, day);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int height = metrics.tmHeight;
  const COLORREF colour = GetDateColor(day);
  dc->SetTextColor(colour);
  CRect heading(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height);

  CString number;
  number.Format("%d", day.GetDay());
  const CString weekday = CString("(") + kWeekdayNames[day.GetDayOfWeek() - 1] + ")";
  CString cycle;
  // A result other than 0 clears the name, so nothing is printed for it.
  if (dataPrefs != nullptr && dataPrefs->homeWords[3] == 0 && GetRokuyo(day, &cycle) != 0) cycle.Empty();
  if (fillHolidays && IsHoliday(day)) {
    CBrush fill(colour);
    // The fill covers the number and weekday plus a small margin, but never goes beyond the day's
    // width.
    CRect box(heading.left, heading.top,
              std::min<int>(heading.left + dc->GetTextExtent(number).cx + dc->GetTextExtent(weekday).cx + 5, heading.right),
              heading.bottom);
    dc->FillRect(&box, &fill);
    dc->SetTextColor(kWhite);
  }
  CRect text = heading;
  auto draw = [&](const CString& shown) {
    dc->DrawText(shown, shown.GetLength(), &text, DT_SINGLELINE | DT_NOPREFIX);
    // Moves the left edge on, so that the next piece follows directly.
    text.left += dc->GetTextExtent(shown).cx;
  };
  draw(number);
  draw(weekday);
  // The text after the weekday lies outside the filled box, where white would not show.
  dc->SetTextColor(colour);
  if (dataPrefs != nullptr && dataPrefs->homeWords[3] == 0) draw(cycle);
  const std::vector<CString> names = ShownRuleNames(day);
  // A day with several names shows the first.
  if (!names.empty()) draw(" " + names.front());
  if (before != nullptr) dc->SelectObject(before);
  return height;
}

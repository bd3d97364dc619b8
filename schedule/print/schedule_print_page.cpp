/*
 * Places periods, schedules and to-dos in the day cells of a grid, line by line. DrawRange runs
 * the three passes in this order and hands them one LineMask, which holds a word of line bits for
 * each day from `first`; every pass marks the lines it uses so that later entries do not cover
 * them. Each pass collects its entries into `records` and frees them before the next collection.
 * The Prints functions and GetLinesPerCell as defined here answer no and 0, so entries appear only
 * for a layout that answers otherwise. The grid origin and cell size must be set before drawing
 * starts.
 */
#include "schedule/print/schedule_print_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/locked_block.h"
#include "schedule/week/day_marks.h"
#include "util/holiday/holiday_data.h"

namespace {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;
// One bit for each line in a DWORD, so lines from the 33rd on cannot be marked.
constexpr int kMaskLines = 32;
// Must equal the grey that GetItemColor returns, since the passes below recognise grey items by
// comparing with it.
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kWhite = RGB(255, 255, 255);

bool InScheduleYears(CTime date) { return date.GetYear() >= kFirstYear && date.GetYear() <= kLastYear; }

bool SameMonth(CTime a, CTime b) { return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth(); }

}  // namespace

// Gives "09:00～10:30 " when homeWords[0] is 0 and "09:00 " otherwise. The closing blank parts the
// times from the category. If either time is missing, the text is empty.
CString CSchedulePrintPage::ScheduleTimes(const ScheduleRecord* schedule) const {
  if (!HasTime(schedule->startTime) || !HasTime(schedule->endTime)) return CString();
  char times[32];
  const RecordTime& s = schedule->startTime;
  const RecordTime& e = schedule->endTime;
  if (dataPrefs->homeWords[0] == 0)
    std::snprintf(times, sizeof times, "%02d:%02d～%02d:%02d ", s.hour, s.minute, e.hour, e.minute);
  else
    std::snprintf(times, sizeof times, "%02d:%02d ", s.hour, s.minute);
  return times;
}

// Holds only the times and the category; DrawScheduleItem adds the subject, since that may go on a
// line of its own.
CString CSchedulePrintPage::ScheduleText(const ScheduleRecord* schedule) const {
  CString text;
  if (dataPrefs->longs498[0] != 0) text = ScheduleTimes(schedule);
  if (dataPrefs->longs498[1] != 0) {
    CString category;
    GetCategoryName(category, dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group);
    if (!category.IsEmpty()) text += "[" + category + "]";
  }
  return text;
}

// Midnight, so that the date compares directly with the ends of the range.
CTime CSchedulePrintPage::DayOf(const RecordDate& date) { return CTime(date.year, date.month, date.day, 0, 0, 0); }

std::vector<CString> CSchedulePrintPage::ShownRuleNames(CTime day) {
  std::vector<CString> names;
  if (holidays == nullptr || dataPrefs == nullptr) return names;
  // The cast is needed because the table's methods are called here through a non-const reference;
  // the code does not change the rules itself.
  auto& table = const_cast<CHolidayData&>(*holidays);
  const uint16_t shown = dataPrefs->scheduleDivisionFlags;
  for (int r = 0; r < table.GetRuleCount(); ++r) {
    const HolidayRecord* rule = table.GetRule(r);
    if (rule == nullptr) continue;
    // Division 0 counts on every setting, and divisions 1 and 2 each have their own flag.
    bool counts = rule->division == 0 || (rule->division == 1 && (shown & 0x0001)) ||
                  (rule->division == 2 && (shown & 0x0010));
    // Higher divisions share the flag 0x0100 and must also be found in the division table with
    // state 0 and onServer 1.
    if (!counts && rule->division > 2 && (shown & 0x0100)) {
      LockedBlock block(dataPrefs->divisions);
      const auto* groups = static_cast<const DivisionInf*>(block.data());
      size_t count = std::min<size_t>(dataPrefs->divisionCount, block.size() / sizeof(DivisionInf));
      for (size_t i = 0; groups != nullptr && i < count; ++i)
        counts = counts || (groups[i].key == rule->division && groups[i].state == 0 && groups[i].onServer == 1);
    }
    // The comparison is exact to the second, so `day` must carry the same time of day as the
    // rule's date.
    if (!counts || table.GetRuleDate(rule, day.GetYear()) != day.GetTime()) continue;
    names.push_back(CString(rule->rule.name, int(strnlen(rule->rule.name, sizeof rule->rule.name))));
  }
  return names;
}

// Subtracts calendar day numbers, so the hour of either time does not matter: 30 January to 2
// February gives 3. A day before `first` gives a negative result.
int CSchedulePrintPage::DayIndex(CTime first, CTime day) {
  return int(DayNumberOf(LocalDateOf(day.GetTime())) - DayNumberOf(LocalDateOf(first.GetTime())));
}

CPoint CSchedulePrintPage::CellOrigin(CTime first, CTime day) {
  // The row is the number of whole weeks since `first`, while the column comes from the weekday.
  // The two fit together only when `first` falls on the first day of the week: day 10 then lands
  // in the second row, fourth column.
  const int days = DayIndex(first, day);
  return GetCellPoint(cellSize.cy, GetWeekdayColumn(day.GetDayOfWeek()) - 1, gridOrigin.x, days / 7, cellSize.cx,
                      gridOrigin.y);
}

int CSchedulePrintPage::FreeLine(const LineMask& mask, int from, int to, int limit) {
  DWORD taken = 0;
  for (int d = std::max(from, 0); d <= to && d < int(mask.size()); ++d) taken |= mask[size_t(d)];
  int line = 0;
  while (line < limit && line < kMaskLines && (taken & (1u << line)) != 0) ++line;
  return line;
}

int CSchedulePrintPage::NextLine(const LineMask& mask, int day, int limit) {
  if (day < 0 || day >= int(mask.size())) return limit;
  int next = 0;
  for (int line = 0; line < std::min(limit, kMaskLines); ++line)
    if (mask[size_t(day)] & (1u << line)) next = line + 1;
  return next;
}

// Ignores a day or line outside the mask, so callers may pass a line that had no room.
void CSchedulePrintPage::TakeLine(LineMask& mask, int day, int line) {
  if (day >= 0 && day < int(mask.size()) && line >= 0 && line < kMaskLines) mask[size_t(day)] |= 1u << line;
}

BOOL CSchedulePrintPage::PrintsPeriods() { return FALSE; }
BOOL CSchedulePrintPage::PrintsSchedules() { return FALSE; }
BOOL CSchedulePrintPage::PrintsToDos() { return FALSE; }
int CSchedulePrintPage::GetLinesPerCell(CTime, int) { return 0; }

void CSchedulePrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL markAnniversaries,
                                   BOOL monthMode, CTime monthDate) {
  if (!InScheduleYears(first) || dc == nullptr) return;
  // The mask holds a year and a day; a longer range is drawn as far as it reaches.
  last = std::min(last, AddDays(first, int(LineMask().size()) - 1));
  LineMask mask{};
  if (markAnniversaries && holidays != nullptr) {
    auto& table = const_cast<CHolidayData&>(*holidays);
    for (CTime day = first; day <= last; day = AddDays(day, 1)) {
      for (int r = 0; r < table.GetRuleCount(); ++r) {
        const HolidayRecord* rule = table.GetRule(r);
        if (rule == nullptr || table.GetRuleDate(rule, day.GetYear()) != day.GetTime()) continue;
        TakeLine(mask, DayIndex(first, day), 0);
        break;
      }
    }
  }
  CFont font;
  // DrawPeriods measures its line height from the font selected here, while the two later passes
  // select a font for each entry.
  CFont* before = SelectContentFont(&font, width, height, 1, FALSE);
  if (PrintsPeriods()) DrawPeriods(first, last, width, height, mask, monthMode, monthDate);
  // The old font goes back first, because GDI does not delete a font that is still selected.
  if (before != nullptr) dc->SelectObject(before);
  font.DeleteObject();
  if (PrintsSchedules()) DrawSchedules(first, last, width, height, mask, monthMode, monthDate);
  if (PrintsToDos()) DrawToDos(first, last, width, height, mask, monthMode, monthDate);
}

void CSchedulePrintPage::DrawPeriods(CTime first, CTime last, int, int, LineMask& mask, BOOL, CTime) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  // Rectangle fills with the selected brush, so bars are white inside unless DrawBar selects a
  // coloured one.
  HGDIOBJ brush = dc->SelectStockObject(WHITE_BRUSH);
  CollectPeriods(first, last);
  for (int i = 0; i < records.GetSize(); ++i) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(records.GetAt(i));
    // A period that reaches beyond the range is cut to it, so the mask indexes below start at 0 or
    // later.
    CTime start = std::max(DayOf(period->startDate), first);
    CTime end = std::min(DayOf(period->endDate), last);
    if (end < start) continue;
    dc->SetTextColor(GetItemColor(dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group,
                                  period->division, FALSE));
    const int lines = GetLinesPerCell(start, metrics.tmHeight);
    // One line is chosen for the whole period, so that its bar stays at the same height in each
    // week.
    const int line = FreeLine(mask, DayIndex(first, start), DayIndex(first, end), lines);
    bool stopped = false;
    for (CTime day = start; day <= end;) {
      int drawn = 0;
      // Cells may hold different numbers of lines, so the room is tested again for each row.
      if (line < GetLinesPerCell(day, metrics.tmHeight)) {
        drawn = DrawPeriodBar(line, mask, first, day, DayIndex(day, end), period);
        if (drawn == 0) {
          stopped = true;
          break;
        }
      } else {
        // Not drawn in this row: on to the next row.
        drawn = std::min(7 - GetWeekdayColumn(day.GetDayOfWeek()), DayIndex(day, end)) + 1;
      }
      day = AddDays(day, drawn);
    }
    // The line is marked on each day of the period, also in rows where it had no room. A bar that
    // DrawPeriodBar ended with 0 marks nothing.
    if (!stopped)
      for (int d = DayIndex(first, start); d <= DayIndex(first, end); ++d) TakeLine(mask, d, line);
  }
  FreeRecords();
  dc->SelectObject(brush);
}

int CSchedulePrintPage::DrawPeriodBar(int line, LineMask&, CTime first, CTime day, int daysLeft,
                                      const PeriodScheduleRecord* period) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int column = GetWeekdayColumn(day.GetDayOfWeek());
  // A bar ends at the last column or at the period's end, whichever comes first: from column 3
  // with 2 days left it covers min(4, 2) + 1 = 3 cells. The caller moves on by this count, so it
  // must be at least 1 for the bar to continue.
  const int cells = std::min(7 - column, daysLeft) + 1;
  CPoint origin = CellOrigin(first, day);
  DrawBar(CRect(origin.x, origin.y + line * metrics.tmHeight, origin.x + cells * cellSize.cx,
                origin.y + (line + 1) * metrics.tmHeight),
          period);
  return cells;
}

void CSchedulePrintPage::DrawBar(const CRect& bar, const PeriodScheduleRecord* period) {
  // The caller passes the bar's colour as the text colour of the device context.
  const COLORREF colour = dc->GetTextColor();
  CBrush fill(colour);
  CBrush* oldBrush = nullptr;
  if (titleBandFilled == 1) {
    oldBrush = dc->SelectObject(&fill);
    dc->SetTextColor(IsLightColour(colour) ? RGB(0, 0, 0) : kWhite);
  }
  dc->Rectangle(&bar);
  if (dataPrefs != nullptr && dataPrefs->longs512[2] != 0) {
    // On an unfilled bar, text in the background's colour could not be seen, so it turns black.
    if (titleBandFilled != 1 && dc->GetTextColor() == dc->GetBkColor()) dc->SetTextColor(0);
    CString subject = FirstLine(period->subject);
    // A subject longer than its bar is shown from its start, not cut at both ends.
    const UINT align = dc->GetTextExtent(subject).cx > bar.Width() ? DT_LEFT | DT_END_ELLIPSIS : DT_CENTER;
    CRect inside = bar;
    dc->DrawText(subject, subject.GetLength(), &inside, align | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  }
  // `fill` is destroyed when the function ends and must not be selected then.
  if (oldBrush != nullptr) dc->SelectObject(oldBrush);
  // Put back because the same period's next row reads its colour from here again.
  dc->SetTextColor(colour);
}

void CSchedulePrintPage::DrawSchedules(CTime first, CTime last, int width, int height, LineMask& mask,
                                       BOOL monthMode, CTime monthDate) {
  const time_t now = ClockSeconds();
  for (CTime day = first; day <= last; day = AddDays(day, 1)) {
    CollectSchedules(day, day);
    // A day is past once its last second is over, so today's schedules do not turn grey while the
    // day lasts.
    const bool past = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 23, 59, 59).GetTime() < now;
    for (int i = 0; i < records.GetSize(); ++i) {
      const auto* schedule = static_cast<const ScheduleRecord*>(records.GetAt(i));
      COLORREF colour = GetItemColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount,
                                     schedule->group, schedule->division, past ? TRUE : FALSE);
      // In month mode, grey entries on days of a neighbouring month are printed black.
      if (monthMode == 1 && !SameMonth(day, monthDate) && colour == kGrey) colour = 0;
      dc->SetTextColor(colour);
      CFont font;
      CFont* before = SelectContentFont(&font, width, height, past ? 1 : 0, FALSE);
      const CString text = ScheduleText(schedule);
      TEXTMETRICA metrics{};
      dc->GetTextMetrics(&metrics);
      const int lines = GetLinesPerCell(day, metrics.tmHeight);
      const int index = DayIndex(first, day);
      // The line is worked out from this entry's own font, which differs between past and coming
      // days. An entry without room is left out.
      const int line = NextLine(mask, index, lines);
      if (line < lines) {
        DrawScheduleItem(line, mask, first, day, text, schedule, lines);
        TakeLine(mask, index, line);
        // With word510 at 2 the subject stands on a second line, which is marked as well so that
        // the next entry does not cover it.
        if (dataPrefs->word510 == 2 && line + 1 < lines) TakeLine(mask, index, line + 1);
      }
      // `font` goes out of scope with each entry, so the earlier font is selected again first.
      if (before != nullptr) dc->SelectObject(before);
    }
    FreeRecords();
  }
}

void CSchedulePrintPage::DrawScheduleItem(int line, LineMask&, CTime first, CTime day, CString text,
                                          const ScheduleRecord* schedule, int lines) {
  if (!InScheduleYears(first)) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  CPoint origin = CellOrigin(first, day);
  CRect item(origin.x, origin.y + line * metrics.tmHeight, origin.x + cellSize.cx,
             origin.y + (line + 1) * metrics.tmHeight);
  if (dataPrefs->longs498[2] != 0) {
    CString subject = FirstLine(schedule->subject);
    // With word510 at 1 the subject follows the times and category on the same line. Otherwise it
    // goes one line lower, and is left out when the cell has no further line.
    if (dataPrefs->word510 == 1) {
      text += " " + subject;
    } else if (line + 1 < lines) {
      CRect below = item;
      below.OffsetRect(0, metrics.tmHeight);
      dc->DrawText(subject, subject.GetLength(), &below, DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  dc->DrawText(text, text.GetLength(), &item, DT_SINGLELINE | DT_NOPREFIX);
}

void CSchedulePrintPage::DrawToDos(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                                   CTime monthDate) {
  for (CTime day = first; day <= last; day = AddDays(day, 1)) {
    CollectToDos(day);
    // Cleared for each day, so that every day begins its groups with a heading again.
    CString lastCategory, lastPerson, lastPriority;
    const int index = DayIndex(first, day);
    for (int i = 0; i < records.GetSize(); ++i) {
      const auto* todo = static_cast<const ToDoRecord*>(records.GetAt(i));
      CFont font;
      CFont* before = SelectItemFont(&font, width, height, todo);
      TEXTMETRICA metrics{};
      dc->GetTextMetrics(&metrics);
      const int lines = GetLinesPerCell(day, metrics.tmHeight);
      int line = NextLine(mask, index, lines);
      if (line < lines) {
        CString heading, text;
        FormatToDoLine(heading, text, lastCategory, lastPerson, lastPriority, todo);
        // The heading is drawn in black; DrawToDoText sets the to-do's own colour afterwards.
        dc->SetTextColor(0);
        DrawToDoItem(line, mask, first, day, heading, text, todo, lines,
                     monthMode == 1 && !SameMonth(day, monthDate) ? TRUE : FALSE);
        if (!heading.IsEmpty()) TakeLine(mask, index, line++);
        if (!text.IsEmpty() && line < lines) TakeLine(mask, index, line);
      }
      if (before != nullptr) dc->SelectObject(before);
    }
    FreeRecords();
  }
}

void CSchedulePrintPage::DrawToDoItem(int line, LineMask&, CTime first, CTime day, CString heading, CString text,
                                      const ToDoRecord* todo, int lines, BOOL outsideMonth) {
  if (!InScheduleYears(first)) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  CPoint origin = CellOrigin(first, day);
  CRect item(origin.x, origin.y + line * metrics.tmHeight, origin.x + cellSize.cx,
             origin.y + (line + 1) * metrics.tmHeight);
  if (line < lines && !heading.IsEmpty()) {
    CString first = FirstLine(heading);
    dc->DrawText(first, first.GetLength(), &item, DT_SINGLELINE | DT_NOPREFIX);
    item.OffsetRect(0, metrics.tmHeight);
    ++line;
  }
  // When the heading took the cell's last line, the text is left out.
  if (line >= lines || text.IsEmpty()) return;
  DrawToDoText(item, text, todo, outsideMonth);
}

void CSchedulePrintPage::DrawToDoText(CRect item, CString text, const ToDoRecord* todo, BOOL outsideMonth) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  COLORREF colour = GetToDoColor(dataPrefs->todoCategories, dataPrefs->todoCategoryCount, todo->group,
                                 todo->division, todo);
  if (outsideMonth && colour == kGrey) colour = 0;
  // The same switch that FormatToDoLine reads for the mark, so the text begins with a mark exactly
  // when this is set.
  const bool markShown = dataPrefs->listSwitches[isToDoPage ? 4 : 3] != 0;
  if (markShown && text.GetLength() >= 2) {
    CRect box(item.left, item.top, item.left + metrics.tmMaxCharWidth, item.bottom);
    CBrush fill(colour);
    dc->FillRect(&box, &fill);
    dc->SetTextColor(kWhite);
    // Two bytes make up the one double-byte character of the mark, drawn in white on a box of the
    // to-do's colour. The blanks that follow it stay at the start of the remaining text.
    CString mark = text.Left(2);
    dc->DrawText(mark, mark.GetLength(), &box, DT_SINGLELINE | DT_NOPREFIX);
    item.left = box.right;
    text = text.Mid(2);
  }
  // Needed after the mark, which left the text colour white.
  dc->SetTextColor(colour);
  CString rest = FirstLine(text);
  dc->DrawText(rest, rest.GetLength(), &item, DT_SINGLELINE | DT_NOPREFIX);
}

#include <algorithm>
#include <ctime>

#include "platform/base/clock.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/day_pages.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/rokuyo.h"
#include "schedule/week/day_marks.h"
#include "util/record_dates.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

CString DateText(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

}  // namespace

CDaySchedulePrintPage::CDaySchedulePrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CSchedulePrintPage(printer, copyCount, first, last) {
  pageCount = rangeEnd < rangeStart ? 0 : DayIndex(rangeStart, rangeEnd) + 1;
  weekStart = 1;
}

CTime CDaySchedulePrintPage::PageDay(int page) const { return AddDays(rangeStart, page - 1); }

int CDaySchedulePrintPage::GetLinesPerCell(CTime, int lineHeight) {
  return lineHeight > 0 ? std::min(32, (cellSize.cy - headerHeight) / lineHeight) : 0;
}

int CDaySchedulePrintPage::ContentLineHeight() {
  CFont font;
  CFont* before = SelectContentFont(&font, 0, 0, 1, FALSE);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  if (before != nullptr) dc->SelectObject(before);
  return std::max(1, int(metrics.tmHeight));
}

void CDaySchedulePrintPage::DrawDayHeading(CTime day) {
  const int headingSize = IsSystemNotebookForm() ? 9 : 14;
  CString dayText;
  dayText.Format("%d", day.GetDay());
  CSize title;
  if (fillHolidays && IsHoliday(day)) {
    title = DrawHeader(" ", TRUE, nullptr);
    CFont font;
    CFont* before = SelectTextFont(&font, 0, 26);
    const CSize extent = dc->GetTextExtent(dayText);
    CRect box(drawArea.left + 1, drawArea.top + 1, std::min(drawArea.left + 1 + extent.cx, drawArea.right - 2),
              drawArea.top + 1 + extent.cy + 1);
    CBrush fill(GetDateColor(day));
    dc->FillRect(&box, &fill);
    dc->SetTextColor(kWhite);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(dayText, dayText.GetLength(), &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
    // The year and month start after the number's box, and the body below it.
    title.cx = std::max(title.cx, LONG(box.Width()));
    title.cy = std::max(title.cy, LONG(box.Height()) + 1);
  } else {
    title = DrawHeader(dayText, TRUE, nullptr);
  }
  CFont font;
  CFont* before = SelectDayFont(&font, 0, headingSize, CTime(1987, 1, 1, 0, 0, 0));
  dc->SetTextColor(0);
  CRect text(drawArea.left + title.cx + 4, drawArea.top + 1, drawArea.right - 2, drawArea.top + title.cy + 2);
  const CString month = CDatedText(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y年%#m月");
  dc->DrawText(month, month.GetLength(), &text, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
  CString cycle;
  if (dataPrefs != nullptr && dataPrefs->homeWords[3] == 0 && GetRokuyo(day, &cycle) == 0) {
    const CString shown = "(" + cycle + ")";
    dc->DrawText(shown, shown.GetLength(), &text, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    text.right -= dc->GetTextExtent(shown).cx;
  }
  const CString weekday = CString(kWeekdays[day.GetDayOfWeek() - 1]) + "曜日";
  dc->DrawText(weekday, weekday.GetLength(), &text, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
  if (before != nullptr) dc->SelectObject(before);
  drawArea.top += title.cy;
  cellSize = CSize(drawArea.Width(), drawArea.Height());
}

void CDaySchedulePrintPage::DrawRuleNames(CTime day, int top, int width, int& counter) {
  CFont font;
  CFont* before = SelectContentFont(&font, 0, 0, 0, FALSE);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const bool holiday = !monochrome && IsHoliday(day);
  dc->SetTextColor(holiday ? GetDateColor(day) : 0);
  for (const CString& name : ShownRuleNames(day)) {
    CRect line(drawArea.left, top + counter * metrics.tmHeight, drawArea.left + width,
               top + (counter + 1) * metrics.tmHeight);
    dc->DrawText(name, name.GetLength(), &line, DT_SINGLELINE | DT_NOPREFIX);
    ++counter;
  }
  if (before != nullptr) dc->SelectObject(before);
}

void CDaySchedulePrintPage::DrawPage(int page) {
  const CTime day = PageDay(page);
  periodLine = scheduleLine = toDoLine = 0;
  CPrintPage::DrawPage(page);
  if (dc == nullptr) return;
  DrawDayHeading(day);
  const CRect body = Body();
  HGDIOBJ brush = dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&body);
  dc->SelectObject(brush);
  dc->MoveTo(body.left + body.Width() / 2, body.top);
  dc->LineTo(body.left + body.Width() / 2, body.bottom);
  dc->MoveTo(body.left, body.top + 3 * body.Height() / 4);
  dc->LineTo(body.left + body.Width() / 2, body.top + 3 * body.Height() / 4);
  DrawRuleNames(day, body.top, body.Width(), scheduleLine);
  DrawRange(day, day, 0, 0, FALSE, FALSE, CTime());
}

void CDaySchedulePrintPage::DrawRange(CTime first, CTime last, int width, int height, BOOL, BOOL, CTime) {
  if (!IsScheduleYear(first.GetYear()) || dc == nullptr || dataPrefs == nullptr) return;
  LineMask mask{};
  const time_t now = ClockSeconds();
  for (CTime day = first; day <= last; day = AddDays(day, 1)) {
    CollectSchedules(day, day);
    const BOOL finished = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 23, 59, 59).GetTime() < now;
    for (int i = 0; i < records.GetSize(); ++i) {
      const auto* schedule = static_cast<const ScheduleRecord*>(records.GetAt(i));
      dc->SetTextColor(GetItemColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group,
                                    schedule->division, finished));
      CFont font;
      CFont* before = SelectContentFont(&font, width, height, finished, FALSE);
      DrawScheduleItem(0, mask, day, day, ScheduleText(schedule), schedule, 0);
      if (before != nullptr) dc->SelectObject(before);
    }
    FreeRecords();
  }

  CFont periodFont;
  CFont* before = SelectContentFont(&periodFont, width, height, 1, FALSE);
  CollectPeriods(first, last);
  for (int i = 0; i < records.GetSize(); ++i) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(records.GetAt(i));
    const CTime start = std::max(DayOf(period->startDate), first);
    const CTime end = std::min(DayOf(period->endDate), last);
    dc->SetTextColor(GetItemColor(dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group,
                                  period->division, FALSE));
    for (CTime day = start; day <= end;) {
      const int drawn = DrawPeriodBar(0, mask, first, day, DayIndex(day, end), period);
      if (drawn <= 0) break;
      day = AddDays(day, drawn);
    }
  }
  FreeRecords();
  if (before != nullptr) dc->SelectObject(before);

  for (CTime day = first; day <= last; day = AddDays(day, 1)) {
    CollectToDos(day);
    CString lastCategory, lastPerson, lastPriority;
    for (int i = 0; i < records.GetSize(); ++i) {
      const auto* todo = static_cast<const ToDoRecord*>(records.GetAt(i));
      CFont font;
      CFont* itemBefore = SelectItemFont(&font, width, height, todo);
      CString heading, text;
      FormatToDoLine(heading, text, lastCategory, lastPerson, lastPriority, todo);
      dc->SetTextColor(0);
      DrawToDoItem(0, mask, day, day, heading, text, todo, 0, FALSE);
      if (itemBefore != nullptr) dc->SelectObject(itemBefore);
    }
    FreeRecords();
  }
}

void CDaySchedulePrintPage::DrawScheduleItem(int, LineMask&, CTime first, CTime, CString text,
                                             const ScheduleRecord* schedule, int) {
  if (!IsScheduleYear(first.GetYear())) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const CRect body = Body();
  const int h = metrics.tmHeight;
  const int limit = body.top + 3 * body.Height() / 4;
  CRect line(body.left, body.top + scheduleLine * h, body.left + body.Width() / 2, body.top + (scheduleLine + 1) * h);
  if (line.bottom >= limit) return;
  if (dataPrefs->longs498[2] != 0) {
    const CString subject = FirstLine(schedule->subject);
    if (dataPrefs->word510 != 2) {
      text += " " + subject;
    } else if (line.bottom + h < limit) {
      CRect below(line.left + 2 * metrics.tmAveCharWidth, line.top + h, line.right, line.bottom + h);
      dc->DrawText(subject, subject.GetLength(), &below, DT_NOPREFIX);
      ++scheduleLine;
    }
  }
  dc->DrawText(text, text.GetLength(), &line, DT_NOPREFIX);
  ++scheduleLine;
}

int CDaySchedulePrintPage::DrawPeriodBar(int, LineMask&, CTime, CTime, int, const PeriodScheduleRecord* period) {
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const CRect body = Body();
  const int h = metrics.tmHeight;
  const int linesPerItem = dataPrefs->listSwitches[0] == 2 ? 2 : 1;
  const int boxTop = body.top + 3 * body.Height() / 4;
  CRect line(body.left, boxTop + periodLine * h, body.left + body.Width() / 2, boxTop + (periodLine + linesPerItem) * h);
  if (line.bottom >= drawArea.bottom) return 1;
  CString text;
  if (dataPrefs->longs512[0] != 0) {
    const RecordDate& from = period->startDate;
    const RecordDate& to = period->endDate;
    if (dataPrefs->homeWords[1] == 0) text += DateText(from, "%y年%#m月%#d日～");
    if (dataPrefs->homeWords[1] == 1 || from.year != to.year) text += DateText(to, "%y年%#m月%#d日 ");
    else if (from.month == to.month) text += DateText(to, "%#d日 ");
    else text += DateText(to, "%#m月%#d日 ");
  }
  if (dataPrefs->longs512[1] != 0) {
    CString category;
    GetCategoryName(category, dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group);
    if (!category.IsEmpty()) text += "[" + category + "] ";
  }
  line.bottom = line.top + h;
  if (linesPerItem == 2) {
    dc->DrawText(text, text.GetLength(), &line, DT_NOPREFIX);
    ++periodLine;
    text.Empty();
    line.OffsetRect(0, h);
    line.left += 2 * metrics.tmAveCharWidth;
  } else {
    text += " ";
  }
  if (line.bottom < drawArea.bottom && dataPrefs->longs512[2] != 0) {
    text += FirstLine(period->subject);
    dc->DrawText(text, text.GetLength(), &line, DT_SINGLELINE | DT_NOPREFIX);
    ++periodLine;
  }
  return 1;
}

void CDaySchedulePrintPage::DrawToDoItem(int, LineMask&, CTime first, CTime, CString heading, CString text,
                                         const ToDoRecord* todo, int, BOOL) {
  if (!IsScheduleYear(first.GetYear())) return;
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const CRect body = Body();
  const int h = metrics.tmHeight;
  const int left = body.left + body.Width() / 2;
  auto lineRect = [&] { return CRect(left, body.top + toDoLine * h, body.right, body.top + (toDoLine + 1) * h); };
  CRect line = lineRect();
  if (line.bottom < drawArea.bottom && !heading.IsEmpty()) {
    const CString shown = FirstLine(heading);
    dc->DrawText(shown, shown.GetLength(), &line, DT_SINGLELINE | DT_NOPREFIX);
    ++toDoLine;
    line = lineRect();
  }
  if (line.bottom >= drawArea.bottom || text.IsEmpty()) return;
  const COLORREF colour =
      GetToDoColor(dataPrefs->todoCategories, dataPrefs->todoCategoryCount, todo->group, todo->division, todo);
  if (dataPrefs->listSwitches[3] != 0 && text.GetLength() >= 2) {
    CRect box(line.left + 2 * metrics.tmAveCharWidth, line.top,
              line.left + 2 * metrics.tmAveCharWidth + metrics.tmMaxCharWidth - 1, line.bottom);
    CBrush fill(colour);
    dc->FillRect(&box, &fill);
    dc->SetTextColor(kWhite);
    const CString mark = text.Left(2);
    dc->DrawText(mark, mark.GetLength(), &box, DT_SINGLELINE | DT_NOPREFIX);
    text = text.Mid(2);
    line.left = box.right;
  }
  dc->SetTextColor(colour);
  const CString shown = FirstLine(text);
  dc->DrawText(shown, shown.GetLength(), &line, DT_SINGLELINE | DT_NOPREFIX);
  ++toDoLine;
}

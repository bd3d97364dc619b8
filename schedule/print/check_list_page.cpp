#include "schedule/print/check_list_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "data/settings/data_prefs.h"
#include "platform/base/clock.h"
#include "platform/base/message_box.h"
#include "schedule/records/dated_text.h"
#include "util/record_dates.h"

namespace {

constexpr UINT kMeasure = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;

CString DateText(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

// Moves what `records` holds into `into`.
void MoveRecords(CPtrArray& records, CPtrArray& into) {
  for (int i = 0; i < records.GetSize(); ++i) into.Add(records.GetAt(i));
  records.RemoveAll();
}

void FreeAll(CPtrArray& copies) {
  for (int i = 0; i < copies.GetSize(); ++i) std::free(copies.GetAt(i));
  copies.RemoveAll();
}

// The entries of page `page` from `starts`: its first and one past its last.
std::pair<int, int> PageEntries(const std::vector<int>& starts, int page, int count) {
  if (page < 1 || page > int(starts.size())) return {0, 0};
  const int first = starts[size_t(page - 1)];
  const int next = page < int(starts.size()) ? starts[size_t(page)] : count;
  return {first, std::min(next < count ? next : count, count)};
}

}  // namespace

CCheckListPrintPage::CCheckListPrintPage(CDC* printer, int copyCount, time_t first, time_t last)
    : CSchedulePrintPage(printer, copyCount, first, last) {
  CollectSchedules(rangeStart, rangeEnd);
  MoveRecords(records, schedules);
  CollectPeriods(rangeStart, rangeEnd);
  MoveRecords(records, periods);
  if (schedules.IsEmpty() && periods.IsEmpty()) {
    ::MessageBeep(MB_ICONASTERISK);
    ::MessageBoxA(0, "指定された期間には印刷するスケジュール／期間スケジュールデータはありません。", "スケジュール印刷",
                  MB_OK | MB_ICONINFORMATION);
    return;
  }
  pageCount = 1;
  scheduleStarts = {0};
  if (dc == nullptr) {
    periodStarts = {0};
    return;
  }
  CFont font;
  CFont* before = SelectContentFont(&font, 0, 0, 0, FALSE);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int h = std::max(1, int(metrics.tmHeight));
  CRect free = pageArea;
  free.top += h;
  bool pageHasEntry = false;
  // An entry goes to a new page when it does not fit below the last; an entry taller than a
  // page stays on the page it begins, alone.
  auto place = [&](const char* subject, int index, std::vector<int>& starts) {
    const int height = h + SubjectHeight(subject, free);
    if (pageHasEntry && free.Height() <= height) {
      ++pageCount;
      starts.push_back(index);
      free = pageArea;
      free.top += h;
    }
    free.top += height;
    pageHasEntry = true;
  };
  for (int i = 0; i < schedules.GetSize(); ++i)
    place(static_cast<const ScheduleRecord*>(schedules.GetAt(i))->subject, i, scheduleStarts);
  periodStarts.assign(size_t(pageCount), 0);
  for (int j = 0; j < periods.GetSize(); ++j)
    place(static_cast<const PeriodScheduleRecord*>(periods.GetAt(j))->subject, j, periodStarts);
  if (before != nullptr) dc->SelectObject(before);
}

CCheckListPrintPage::~CCheckListPrintPage() {
  FreeAll(schedules);
  FreeAll(periods);
  scheduleStarts.clear();
  periodStarts.clear();
}

int CCheckListPrintPage::SubjectHeight(const char* subject, const CRect& area) {
  CRect measured(area.left, 0, area.right, 0);
  dc->DrawText(subject, -1, &measured, kMeasure);
  return measured.Height();
}

bool CCheckListPrintPage::IsFinished(const ScheduleRecord* schedule, time_t now) {
  const RecordDate& day = schedule->date;
  const RecordTime& end = HasTime(schedule->endTime) ? schedule->endTime : schedule->startTime;
  const int hour = HasTime(end) ? std::min<int>(end.hour, 23) : 23;
  const int minute = HasTime(end) ? std::min<int>(end.minute, 59) : 59;
  return CTime(day.year, day.month, day.day, hour, minute, 59).GetTime() < now;
}

CString CCheckListPrintPage::ScheduleHeading(const ScheduleRecord* schedule) const {
  CString heading = DateText(schedule->date, "%y.%#m.%#d ") + ScheduleTimes(schedule);
  CString category;
  GetCategoryName(category, dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group);
  if (!category.IsEmpty()) heading += "[" + category + "]";
  return heading;
}

CString CCheckListPrintPage::PeriodHeading(const PeriodScheduleRecord* period) const {
  CString heading = dataPrefs->homeWords[1] == 0
                        ? DateText(period->startDate, "%y.%#m.%#d") + "～" + DateText(period->endDate, "%y.%#m.%#d") + " "
                        : DateText(period->endDate, "%y.%#m.%#d") + " ";
  CString category;
  GetCategoryName(category, dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group);
  if (!category.IsEmpty()) heading += "[" + category + "]";
  return heading;
}

void CCheckListPrintPage::DrawEntry(const CString& heading, const char* subject, int lineHeight, bool alone) {
  CRect box(drawArea.left, drawArea.top, drawArea.right, drawArea.top + lineHeight);
  if (box.bottom <= drawArea.bottom) dc->DrawText(heading, heading.GetLength(), &box, DT_SINGLELINE | DT_NOPREFIX);
  box.top += lineHeight;
  box.bottom = box.top + SubjectHeight(subject, box);
  const int bottom = drawArea.bottom;
  drawArea.top += lineHeight + box.Height();
  if (box.bottom > bottom) {
    if (!alone) return;
    box.bottom = box.top + (bottom - box.top) / lineHeight * lineHeight;  // the whole lines the page holds
  }
  if (box.Height() > 0) dc->DrawText(subject, -1, &box, DT_WORDBREAK | DT_NOPREFIX);
}

void CCheckListPrintPage::DrawPage(int page) {
  if (dc == nullptr || dataPrefs == nullptr) return;
  CPrintPage::DrawPage(page);
  const time_t now = ClockSeconds();
  {
    CFont font;
    CFont* before = SelectContentFont(&font, 0, 0, 0, FALSE);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    dc->SetTextColor(0);
    char top[64];
    const CTime moment(now);
    std::snprintf(top, sizeof top, "%04d/%02d/%02d %02d:%02d:%02d   %3d頁", moment.GetYear(), moment.GetMonth(),
                  moment.GetDay(), moment.GetHour(), moment.GetMinute(), moment.GetSecond(), page);
    dc->DrawText(top, -1, &drawArea, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    if (before != nullptr) dc->SelectObject(before);
    drawArea.top += metrics.tmHeight;
  }
  const int pageTop = drawArea.top;
  auto [firstSchedule, endSchedule] = PageEntries(scheduleStarts, page, schedules.GetSize());
  for (int i = firstSchedule; i < endSchedule; ++i) {
    const auto* schedule = static_cast<const ScheduleRecord*>(schedules.GetAt(i));
    const bool finished = IsFinished(schedule, now);
    dc->SetTextColor(GetItemColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group,
                                  schedule->division, finished));
    CFont font;
    CFont* before = SelectContentFont(&font, 0, 0, finished ? 1 : 0, FALSE);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    DrawEntry(ScheduleHeading(schedule), schedule->subject, metrics.tmHeight, drawArea.top == pageTop);
    if (before != nullptr) dc->SelectObject(before);
  }
  auto [firstPeriod, endPeriod] = PageEntries(periodStarts, page, periods.GetSize());
  if (firstPeriod >= endPeriod) return;
  CFont font;
  CFont* before = SelectContentFont(&font, 0, 0, 0, FALSE);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  for (int j = firstPeriod; j < endPeriod && drawArea.Height() > 0; ++j) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(periods.GetAt(j));
    dc->SetTextColor(GetItemColor(dataPrefs->periodCategories, dataPrefs->periodCategoryCount, period->group,
                                  period->division, FALSE));
    DrawEntry(PeriodHeading(period), period->subject, metrics.tmHeight, drawArea.top == pageTop);
  }
  if (before != nullptr) dc->SelectObject(before);
}

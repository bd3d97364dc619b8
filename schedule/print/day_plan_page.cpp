#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/base/clock.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/day_pages.h"
#include "util/record_dates.h"

int CDayPlanPrintPage::AllocateLane(int first, int last) { return AllocateSlotLane(slotMask, first, last); }

int CDayPlanPrintPage::CountLanes(CTime day) {
  slotMask.fill(0);
  planDay = day;
  CollectSchedules(day, day);
  const int most = CountTimedLanes(records);
  FreeRecords();
  return most;
}

void CDayPlanPrintPage::DrawHourGrid(int firstHour, int lastHour, int hours) {
  const CRect body = Body();
  const int middle = body.left + body.Width() / 2;
  dc->SetTextColor(0);
  CFont numbers;
  numbers.CreatePointFont(80, "標準明朝", dc);
  CFont* before = dc->SelectObject(&numbers);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  timeColumnWidth = 2 * metrics.tmMaxCharWidth;
  for (int h = std::max(firstHour, 0), row = 0; h < std::min(lastHour, 24); ++h, ++row) {
    CString number;
    number.Format("%d", h);
    CRect cell(body.left, body.top + row * hourHeight, body.left + timeColumnWidth, body.top + (row + 1) * hourHeight);
    dc->DrawText(number, number.GetLength(), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc->MoveTo(body.left + timeColumnWidth, body.top);
  dc->LineTo(body.left + timeColumnWidth, body.top + hours * hourHeight);
  for (int h = std::max(firstHour, 0), row = 0; h <= std::min(lastHour, 24); ++h, ++row) {
    const int y = body.top + row * hourHeight;
    dc->MoveTo(body.left, y);
    dc->LineTo(middle, y);
    dc->MoveTo(body.left, y + 1);
    dc->LineTo(middle, y + 1);
  }
  for (int h = std::max(firstHour, 0), row = 0; h < std::min(lastHour, 24); ++h, ++row) {
    const int y = body.top + hourHeight / 2 + row * hourHeight;
    dc->MoveTo(body.left + timeColumnWidth, y);
    dc->LineTo(middle, y);
  }
  CPen dashed(PS_DASH, 1, RGB(0xC0, 0xC0, 0xC0));
  CPen* oldPen = dc->SelectObject(&dashed);
  for (int half = 0, row = 0; half < 48; ++half) {
    if (half / 2 < firstHour || half / 2 >= lastHour) continue;
    const int y = body.top + hourHeight / 4 + row * hourHeight / 2;
    dc->MoveTo(body.left + timeColumnWidth, y);
    dc->LineTo(middle, y);
    ++row;
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(before);
}

void CDayPlanPrintPage::DrawPage(int page) {
  timedDrawn = 0;
  const CTime day = PageDay(page);
  firstSlot = QuarterOf(dayStartMinute);
  lastSlot = QuarterOf(dayEndMinute);
  const int hours = std::max(1, HourOf(dayEndMinute) - HourOf(dayStartMinute));
  laneCount = CountLanes(day);
  periodLine = toDoLine = scheduleLine = 0;
  CPrintPage::DrawPage(page);
  if (dc == nullptr) return;
  DrawDayHeading(day);
  const CRect body = Body();
  hourHeight = (3 * body.Height() / 4) / hours;
  HGDIOBJ brush = dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&body);
  dc->SelectObject(brush);
  dc->MoveTo(body.left + body.Width() / 2, body.top);
  dc->LineTo(body.left + body.Width() / 2, body.bottom);
  dc->MoveTo(body.left, body.top + hours * hourHeight);
  dc->LineTo(body.left + body.Width() / 2, body.top + hours * hourHeight);
  DrawHourGrid(HourOf(dayStartMinute), HourOf(dayEndMinute), hours);
  DrawRuleNames(day, body.top + 3 * body.Height() / 4, body.Width(), periodLine);
  DrawRange(day, day, 0, 0, FALSE, FALSE, CTime());
}

void CDayPlanPrintPage::DrawScheduleItem(int, LineMask&, CTime first, CTime, CString, const ScheduleRecord*, int) {
  if (!IsScheduleYear(first.GetYear()) || timedDrawn == 1) return;
  timedDrawn = 1;
  const CRect body = Body();
  // The range drawing holds the day's records: the day is read again for the grid.
  std::vector<void*> held;
  for (int i = 0; i < records.GetSize(); ++i) held.push_back(records.GetAt(i));
  records.RemoveAll();
  CollectSchedules(planDay, planDay);
  slotMask.fill(0);
  const COLORREF textBefore = dc->GetTextColor();
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int h = std::max(1, int(metrics.tmHeight));
  const int lowerTop = body.top + 3 * body.Height() / 4;
  for (int i = 0; i < records.GetSize(); ++i) {
    const auto* schedule = static_cast<const ScheduleRecord*>(records.GetAt(i));
    if (!HasTime(schedule->startTime)) continue;
    int firstQuarter = 0, lastQuarter = 0;
    ScheduleSlots(*schedule, &firstQuarter, &lastQuarter);
    const int lane = AllocateLane(firstQuarter, lastQuarter);
    // Without lanes counted there is no width to divide: nothing is boxed.
    if (lane < 0 || laneCount <= 0 || lane > laneCount) continue;
    if (!BoxSlots(*schedule, firstSlot, lastSlot, &firstQuarter, &lastQuarter)) continue;
    const COLORREF colour = GetBoxColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount,
                                        schedule->group, schedule->division);
    const int laneWidth = (body.Width() / 2 - timeColumnWidth) / laneCount;
    CRect box(body.left + (lane - 1) * laneWidth + timeColumnWidth, body.top + (firstQuarter - firstSlot) * hourHeight / 4,
              body.left + lane * laneWidth + timeColumnWidth, body.top + (lastQuarter - firstSlot + 1) * hourHeight / 4);
    DrawScheduleBox(box, colour, schedule);
  }
  const time_t now = ClockSeconds();
  const BOOL finished = CTime(planDay.GetYear(), planDay.GetMonth(), planDay.GetDay(), 23, 59, 59).GetTime() < now;
  for (int i = 0; i < records.GetSize(); ++i) {
    const auto* schedule = static_cast<const ScheduleRecord*>(records.GetAt(i));
    if (HasTime(schedule->startTime)) continue;
    const int extra = dataPrefs->word510 == 2 ? 1 : 0;
    CRect line(body.left, lowerTop + periodLine * h, body.left + body.Width() / 2, lowerTop + (periodLine + 1) * h);
    if (drawArea.bottom < line.bottom + extra * h) break;
    dc->SetTextColor(GetItemColor(dataPrefs->scheduleCategories, dataPrefs->scheduleCategoryCount, schedule->group,
                                  schedule->division, finished));
    CString text = ScheduleText(schedule);
    if (dataPrefs->longs498[2] != 0) {
      const CString subject = FirstLine(schedule->subject);
      if (extra == 0) {
        text += " " + subject;
      } else {
        CRect below(line.left + 2 * metrics.tmAveCharWidth, line.top + h, line.right, line.bottom + h);
        dc->DrawText(subject, subject.GetLength(), &below, DT_NOPREFIX);
        ++periodLine;
      }
    }
    dc->DrawText(text, text.GetLength(), &line, DT_NOPREFIX);
    ++periodLine;
  }
  dc->SetTextColor(textBefore);
  FreeRecords();
  for (void* record : held) records.Add(record);
}

#include "schedule/month/month_grid.h"

#include <algorithm>

#include "platform/base/calendar_days.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "schedule/week/day_marks.h"

namespace {

constexpr ScreenPrefsField<uint16_t> kMonthStartDay{180};

int MonthIndex(CTime date) { return date.GetYear() * 12 + date.GetMonth() - 1; }

}  // namespace

int MonthStartDay() {
  int day = ReadPrefs(GetDataPrefsPtr(), kMonthStartDay);
  return day >= 1 && day <= 31 ? day : 1;
}

CTime AddMonths(CTime date, int months) {
  int index = MonthIndex(date) + months;
  int year = index / 12;
  int month = index % 12 + 1;
  return DayStart(year, month, std::min(date.GetDay(), DaysInMonth(year, month)));
}

bool MonthGrid::Outside(CTime cell) const {
  int month = MonthIndex(cell);
  int anchorMonth = MonthIndex(anchor);
  int endMonth = MonthIndex(endDay);
  if (month != anchorMonth && month != endMonth) return true;
  if (month == anchorMonth && cell.GetDay() < anchor.GetDay()) return true;
  return month == endMonth && cell.GetDay() > endDay.GetDay();
}

MonthGrid ComputeMonthGrid(CTime base, int half, CTime anchor, int monthStart, int weekStart) {
  if (monthStart < 1 || monthStart > 31) monthStart = 1;
  MonthGrid grid;
  int year = base.GetYear();
  int month = base.GetMonth();
  grid.periodStart = DayStart(year, month, std::min(monthStart, DaysInMonth(year, month)));
  bool halfWay = half == 1 || half == -1;
  CTime reference = halfWay ? AddDays(grid.periodStart, 14) : grid.periodStart;
  grid.anchor = halfWay ? anchor : grid.periodStart;
  int back = (reference.GetDayOfWeek() - 1 - weekStart + 14) % 7;
  grid.firstCell = AddDays(reference, -back);

  int lastDay = monthStart >= 2 ? monthStart - 1 : 31;
  CTime endMonth = grid.anchor.GetDay() == 1 ? grid.anchor : AddMonths(DayStart(grid.anchor.GetYear(), grid.anchor.GetMonth(), 1), 1);
  int endDay = std::min(lastDay, DaysInMonth(endMonth.GetYear(), endMonth.GetMonth()));
  grid.endDay = DayStart(endMonth.GetYear(), endMonth.GetMonth(), endDay);

  CTime r = AddDays(grid.firstCell, halfWay ? 21 : 35);
  int start = MonthIndex(grid.periodStart);
  if (MonthIndex(r) == start) grid.visibleCells = 42;
  else if (MonthIndex(r) == start + 2 || monthStart == 1) grid.visibleCells = 35;
  else grid.visibleCells = monthStart > r.GetDay() ? 42 : 35;
  return grid;
}

/*
 * Does the planner's month arithmetic on a running month index, and maps days to pixels and back
 * on the summary scale. Its week and bar functions share one layout, in which every month is 28
 * units wide whatever its length.
 */
#include "schedule/year/plan_months.h"

#include <algorithm>
#include <cmath>

#include "platform/base/calendar_days.h"

namespace {

// The month counts from 0 here, so that index / 12 and index % 12 give back year and month without
// a special case for December.
int MonthIndex(int year, int month) { return year * 12 + month - 1; }
constexpr int kFirstIndex = kFirstPlanYear * 12;
constexpr int kLastIndex = kLastPlanYear * 12 + 11;

int Round(float x) { return int(std::floor(x + 0.5f)); }

}  // namespace

int MonthsOfChoice(int choice) {
  switch (choice) {
    case 2: return 3;
    case 3: return 6;
    case 4: return 12;
    default: return 1;
  }
}

PlanMonths PlanMonthsFrom(int year, int month) {
  PlanMonths months;
  for (int band = 0; band < kPlanBands; ++band) {
    months[band] = {year, month, DaysInMonth(year, month)};
    if (++month > 12) month = 1, ++year;
  }
  return months;
}

PlanDay FirstPlanDay(PlanDay current, int shown) {
  if (current.year == kLastPlanYear && shown > 1) current.month = std::min(current.month, 13 - shown);
  current.day = std::min(current.day, DaysInMonth(current.year, current.month));
  return current;
}

void MovePlanMonth(int* year, int* month, int months, int shown) {
  int index = MonthIndex(*year, *month) + months;
  // With three months shown the highest first month is October 2031. The inner max keeps the upper
  // bound from falling below the lower one, which clamp does not allow.
  index = std::clamp(index, kFirstIndex, std::max(kFirstIndex, kLastIndex - (std::max(shown, 1) - 1)));
  *year = index / 12;
  *month = index % 12 + 1;
}

bool PlanCanMoveBack(int year, int month) { return MonthIndex(year, month) > kFirstIndex; }

bool PlanCanMoveOn(int year, int month, int shown) { return MonthIndex(year, month) + shown - 1 < kLastIndex; }

int SummaryScale::WeekAt(int x) const {
  if (x < left_ || unit_ <= 0) return -1;
  int week = int(float(x - left_) / WeekWidth());
  return week < Weeks() ? week : -1;
}

int SummaryScale::WeekLastDay(int week) const {
  return week % 4 == 3 ? months_[size_t(week / 4) % kPlanBands].days : 7 * (week % 4) + 7;
}

int SummaryScale::WeekX(int week) const { return Round(float(left_ + 1) + float(week) * WeekWidth()); }

float SummaryScale::DayX(int month, int day) const {
  float monthX = float(left_ + 1) + float(month) * 28 * unit_;
  if (day <= 21) return monthX + float(day - 1) * unit_;
  return monthX + 21 * unit_ + float(day - 22) * DayWidth(month, day);
}

// The days from the 22nd on share seven units: in a 31-day month ten days get 0.7 unit each, in a
// 28-day February seven days get a full unit.
float SummaryScale::DayWidth(int month, int day) const {
  if (day <= 21) return unit_;
  int length = months_[size_t(month) % kPlanBands].days;
  return 7 * unit_ / float(std::max(length - 21, 1));
}

void SummaryScale::BarOf(int firstMonth, int firstDay, int lastMonth, int lastDay, int* left, int* right) const {
  int l = Round(DayX(firstMonth, firstDay));
  int r = Round(DayX(lastMonth, lastDay) + DayWidth(lastMonth, lastDay)) - 1;
  // With left 0 and unit 1, the 3rd alone gives l = r = 3 in the cell 1 to 8, and r grows to 7.
  // The 7th alone has no room on its right, so l goes back to 3.
  if (r - l < 5) {
    int week = lastMonth * 4 + std::min(3, (lastDay - 1) / 7);
    int cellLeft = WeekX(week);
    int cellRight = WeekX(week + 1);
    if (cellRight - cellLeft < 5) {
      l = cellLeft;
      r = cellRight;
    } else if (cellRight > l + 4) {
      r = l + 4;
    } else if (cellLeft < r - 4) {
      l = r - 4;
    } else {
      l = cellLeft;
      r = cellLeft + 4;
    }
    // cellRight is already the next week's boundary line, so the inclusive right end stays one
    // pixel before it.
    if (r == cellRight) --r;
  }
  *left = l;
  *right = r;
}

int DayOffsetInWeek(int day) {
  // The 17th gives 2 and the 28th gives 6; the 31st gives 2 + 7 = 9, counted from the 22nd.
  int offset = day % 7 == 0 ? 6 : day % 7 - 1;
  return day >= 29 ? offset + 7 : offset;
}

// The arithmetic of the year planner: which months its bands show, how far its navigation may
// move them within 1988 to 2031, where the days of the summary format's coarse week scale lie
// and how a bar keeps its place in its week when it is moved by whole weeks.
#pragma once

#include <array>

inline constexpr int kPlanBands = 12;
inline constexpr int kFirstPlanYear = 1988;
inline constexpr int kLastPlanYear = 2031;

struct PlanMonth {
  int year = 0;
  int month = 0;  // 1 to 12
  int days = 0;
};
using PlanMonths = std::array<PlanMonth, kPlanBands>;

// The months shown for the month-count choice (1 one, 2 three, 3 six, 4 twelve); any other
// choice shows one.
int MonthsOfChoice(int choice);
// Twelve consecutive months from the first.
PlanMonths PlanMonthsFrom(int year, int month);
// The first day a planner of `shown` months is built from for the current date: in 2031 the
// first month is pulled back so that the months end by December 2031, the day kept within the
// month.
struct PlanDay {
  int year = 0;
  int month = 0;
  int day = 0;
};
PlanDay FirstPlanDay(PlanDay current, int shown);
// The first month moved by `months` (negative: back), never before January 1988 nor so far
// that the last of `shown` months passes December 2031.
void MovePlanMonth(int* year, int* month, int months, int shown);
// Whether the first month can move back, and whether the last can move on.
bool PlanCanMoveBack(int year, int month);
bool PlanCanMoveOn(int year, int month, int shown);

// The summary format's scale: every month four weeks wide, the first three weeks days 1-7,
// 8-14 and 15-21, the fourth the 22nd to the month's end.
class SummaryScale {
 public:
  SummaryScale() = default;
  // `left`: x of the scale's left end; `unit`: the width of one day of the first three weeks.
  SummaryScale(int left, float unit, const PlanMonths& months, int shown)
      : left_(left), unit_(unit), months_(months), shown_(shown) {}

  int Left() const { return left_; }
  float Unit() const { return unit_; }
  float WeekWidth() const { return 7 * unit_; }
  int Weeks() const { return 4 * shown_; }
  // The week under x, -1 off the scale.
  int WeekAt(int x) const;
  // The first and last day of week w (month w / 4).
  int WeekFirstDay(int week) const { return 7 * (week % 4) + 1; }
  int WeekLastDay(int week) const;
  // The x of a week boundary (0 .. Weeks()).
  int WeekX(int week) const;
  // The bar of the days from (first month, first day) to (last month, last day), months counted
  // from 0 at the first month shown and already limited to the months shown: left and right
  // (inclusive), widened to five pixels inside the week of its last day when narrower.
  void BarOf(int firstMonth, int firstDay, int lastMonth, int lastDay, int* left, int* right) const;

 private:
  float DayX(int month, int day) const;
  float DayWidth(int month, int day) const;
  int left_ = 0;
  float unit_ = 1;
  PlanMonths months_{};
  int shown_ = 1;
};

// How many days into its week the day of a month lies: 0 to 6, 7 to 9 for the 29th to the
// 31st, which belong to the fourth week.
int DayOffsetInWeek(int day);

// RepeatInfo::Expand: the occurrence test of each kind walks the range day by day (or skips
// the months and years the interval leaves out), and each date found is kept, dropped or moved
// as the rule's holiday handling says. Every step is a whole calendar day.
#include <vector>

#include "platform/base/calendar_days.h"
#include "util/records/repeat_info.h"
#include "util/records/working_days.h"

namespace {

struct Walk {
  int32_t start;  // s
  CalendarDate startDate;
  uint16_t interval;
  const RepeatRule& rule;
};

// The day being tested and its date, stepped on without a division when it moves by one day.
struct DayCursor {
  int32_t day;
  CalendarDate date;

  void MoveTo(int32_t target) {
    if (target == day + 1) {
      if (++date.day > DaysInMonth(date.year, date.month)) {
        date.day = 1;
        if (++date.month > 12) date.month = 1, ++date.year;
      }
    } else if (target != day) {
      date = DateOfDayNumber(target);
    }
    day = target;
  }
};

int MonthsFrom(const CalendarDate& from, const CalendarDate& to) {
  return (to.year - from.year) * 12 + to.month - from.month;
}

bool HasWeekdayBit(uint16_t weekdays, int32_t day) { return (weekdays >> (DayOfWeekOf(day) - 1)) & 1u; }

// Whether the day `t` is an occurrence; `t` moves on to the next day to test.
bool IsOccurrence(uint16_t kind, const Walk& walk, const CalendarDate& date, int32_t* t) {
  const int32_t day = *t;
  switch (kind) {
    case kRepeatDaily:
      if ((day - walk.start) % walk.interval == 0) {
        *t += walk.interval;
        return true;
      }
      *t += 1;
      return false;
    case kRepeatWeekly:
      if (((day - walk.start) / 7) % walk.interval != 0) {
        *t += 7;
        return false;
      }
      *t += 1;
      return HasWeekdayBit(walk.rule.WeeklyWeekdays(), day);
    case kRepeatNthWeekday:
    case kRepeatMonthly: {
      if (MonthsFrom(walk.startDate, date) % walk.interval != 0) {
        // Only the first day of a month gets here: skip to the first of the next.
        *t += DaysInMonth(date.year, date.month) - date.day + 1;
        return false;
      }
      *t += 1;
      bool lastOfMonth = date.day == DaysInMonth(date.year, date.month);
      if (kind == kRepeatMonthly)
        return ((walk.rule.MonthlyDays() >> (date.day - 1)) & 1u) || (walk.rule.MonthlyMonthEnd() == 1 && lastOfMonth);
      if (!HasWeekdayBit(walk.rule.NthWeekdays(), day)) return false;
      int week = (date.day - 1) / 7;
      bool lastWeek = date.day + 7 > DaysInMonth(date.year, date.month);
      return (week < 4 && ((walk.rule.NthWeeks() >> week) & 1u)) ||
             ((walk.rule.NthWeeks() & kLastWeekBit) && lastWeek);
    }
    case kRepeatYearly:
      if ((date.year - walk.startDate.year) % walk.interval != 0) {
        *t = DayNumberOf(date.year + 1, 1, 1);
        return false;
      }
      *t += 1;
      return (walk.rule.YearlyDays(date.month - 1) >> (date.day - 1)) & 1u;
    default:
      *t += 1;
      return false;
  }
}

// The candidate as the holiday handling leaves it: false when it is dropped.
bool HandleHoliday(uint16_t handling, int32_t* candidate, int32_t start, int32_t end, WorkingDays& days) {
  if (handling == kKeepHolidays) return true;
  static const int32_t kFirst = DayNumberOf(kFirstEntryDate);
  static const int32_t kLast = DayNumberOf(kLastEntryDate);
  // The days off of the year record are looked at first, then the holiday rules.
  for (int pass = 0; pass < 2; ++pass) {
    bool off = pass == 0 ? days.IsDayOff(*candidate) : days.IsRuleHoliday(*candidate);
    if (!off) continue;
    switch (handling) {
      case kLeaveOutHolidays:
        return false;
      case kToNextWorkingDay:
        *candidate = days.NextWorkingDay(*candidate);
        if (*candidate > kLast || *candidate > end) return false;
        break;
      case kToPreviousWorkingDay:
        *candidate = days.PreviousWorkingDay(*candidate);
        if (*candidate < kFirst || *candidate < start) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

bool RepeatInfo::Expand(const RecordDate& startDate, const RecordDate& endDate, uint16_t ruleKind,
                        uint16_t ruleInterval, const RepeatRule& rule, DWORD division, CHolidayData& holidays) {
  WorkingDays days(holidays, division);
  return Expand(startDate, endDate, ruleKind, ruleInterval, rule, days);
}

bool RepeatInfo::Expand(const RecordDate& startDate, const RecordDate& endDate, uint16_t ruleKind,
                        uint16_t ruleInterval, const RepeatRule& rule, WorkingDays& days) {
  dates.clear();
  const int32_t start = DayNumberOf(startDate);
  const int32_t end = DayNumberOf(endDate);
  // An interval of 0 would never move on: it repeats every period, as 1 does.
  const Walk walk{start, ToCalendarDate(startDate), ruleInterval == 0 ? uint16_t{1} : ruleInterval, rule};
  // Every date kept lies in the range: one flag per day of it says whether it is taken.
  std::vector<bool> found(end >= start ? static_cast<size_t>(end - start + 1) : 0, false);
  DayCursor cursor{start, walk.startDate};
  for (int32_t t = start; t <= end;) {
    cursor.MoveTo(t);
    int32_t candidate = t;
    if (ruleKind == kRepeatDailyToDo) {
      t += 1;
    } else if (!IsOccurrence(ruleKind, walk, cursor.date, &t) ||
               !HandleHoliday(rule.holidayHandling, &candidate, start, end, days)) {
      continue;
    }
    if (candidate > end || found[static_cast<size_t>(candidate - start)]) continue;
    found[static_cast<size_t>(candidate - start)] = true;
    dates.push_back(candidate == cursor.day ? ToRecordDate(cursor.date) : RecordDateOfDayNumber(candidate));
  }
  if (dates.empty()) return false;
  noRepeat = 0;
  rangeStart = startDate;
  rangeEnd = endDate;
  repeatOn = TRUE;
  kind = ruleKind;
  interval = ruleInterval;
  if (ruleKind < kRuleKindCount) rules[ruleKind] = rule;
  return true;
}

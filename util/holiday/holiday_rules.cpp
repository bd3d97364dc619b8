#include "util/holiday/holiday_rules.h"

#include <utility>
#include <vector>

#include "platform/base/calendar_days.h"

namespace {

constexpr int kSunday = 1;
// The law's substitute day moved past further holidays from this day on.
const int32_t kSubstituteLawOf2007 = DayNumberOf(2007, 1, 1);
// The first year of citizens' holidays (the law took effect on 1985-12-27).
constexpr int kFirstCitizensHolidayYear = 1986;

bool FixedDayInYear(int year, int month, int day, int32_t* dayNumber) {
  if (day == 0) return false;
  if (month == 2 && day == 29) day = DaysInMonth(year, 2);
  if (day > DaysInMonth(year, month)) return false;
  *dayNumber = DayNumberOf(year, month, day);
  return true;
}

bool NthWeekdayInYear(int year, int month, int week, int weekday, int32_t* dayNumber) {
  if (week < 1 || week > 5 || weekday < 1 || weekday > 7) return false;
  int32_t first = DayNumberOf(year, month, 1);
  int day = 1 + (weekday - DayOfWeekOf(first) + 7) % 7 + (week - 1) * 7;
  if (day > DaysInMonth(year, month)) return false;
  *dayNumber = first + day - 1;
  return true;
}

bool CountsForDivision(const HolidayRecord& rule, uint32_t division) {
  return division == 0 || rule.division == 0 || rule.division == division;
}

void MarkDay(uint32_t masks[12], int year, int32_t dayNumber) {
  CalendarDate date = DateOfDayNumber(dayNumber);
  if (date.year == year) masks[date.month - 1] |= 1u << (date.day - 1);
}

}  // namespace

// The approximation counts 0.242194 days a year from a base instant; its constants are kept in
// millionths of a day so that no rounding of floating point can move a day.
int EquinoxDay(int year, int equinox) {
  long base;
  long leapCorrection;
  if (year >= 1980 && year <= 2099) {
    base = equinox == kVernalEquinox ? 20843100 : equinox == kAutumnalEquinox ? 23248800 : 0;
    leapCorrection = (year - 1980) / 4;
  } else if (year >= 1900 && year <= 1979) {
    base = equinox == kVernalEquinox ? 20835700 : equinox == kAutumnalEquinox ? 23258800 : 0;
    leapCorrection = (year - 1983) / 4;  // truncated towards zero, as the approximation is given
  } else {
    return 0;
  }
  if (base == 0) return 0;
  long millionths = base + 242194L * (year - 1980) - 1000000L * leapCorrection;
  return static_cast<int>(millionths / 1000000);
}

bool RuleDayInYear(const HolidayRecord& rule, int year, int32_t* dayNumber) {
  int month = RuleMonth(rule);
  if (month < 1 || month > 12) return false;
  const HolidayRuleBody& body = rule.rule;
  switch (body.targetKind) {
    case kRuleFixedDate:
      if (body.equinox == kVernalEquinox || body.equinox == kAutumnalEquinox) {
        int day = EquinoxDay(year, body.equinox);
        if (day == 0) return false;
        *dayNumber = DayNumberOf(year, body.equinox == kVernalEquinox ? 3 : 9, day);
        return true;
      }
      return FixedDayInYear(year, month, RuleDay(rule), dayNumber);
    case kRuleFixedThenNthWeekday:
      if (year < body.startYear + 2000) return FixedDayInYear(year, month, RuleDay(rule), dayNumber);
      return NthWeekdayInYear(year, month, body.week, body.weekday, dayNumber);
    default:
      return NthWeekdayInYear(year, month, body.week, body.weekday, dayNumber);
  }
}

namespace {

// The days the law adds to the national holidays (rules with the substitute flag) of `year` and
// its neighbours, with what each is: the substitute days, then the citizens' holidays.
std::vector<std::pair<int32_t, LawHoliday>> LawHolidaysAround(const HolidayRecord* rules, size_t count, int year,
                                                              uint32_t division) {
  // The month on either side of the year holds every national holiday that can move a day into
  // it: substitutes run on for a few days at most, and a citizens' holiday needs one neighbour.
  const int32_t first = DayNumberOf(year - 1, 12, 1);
  const int32_t last = DayNumberOf(year + 1, 1, 31);
  std::vector<bool> national(static_cast<size_t>(last - first + 1), false);
  for (size_t i = 0; i < count; ++i) {
    const HolidayRecord& rule = rules[i];
    if (rule.rule.holiday == 0 || rule.rule.substitute == 0 || !CountsForDivision(rule, division)) continue;
    int32_t day;
    for (int y = year - 1; y <= year + 1; ++y)
      if (RuleDayInYear(rule, y, &day) && day >= first && day <= last) national[day - first] = true;
  }
  auto isNational = [&](int32_t day) { return day >= first && day <= last && national[day - first]; };
  std::vector<std::pair<int32_t, LawHoliday>> days;
  std::vector<bool> substituted(national.size(), false);
  for (int32_t day = first; day <= last; ++day) {
    if (!isNational(day) || DayOfWeekOf(day) != kSunday) continue;
    int32_t moved = day + 1;
    if (day >= kSubstituteLawOf2007)
      while (isNational(moved)) ++moved;
    if (moved <= last) substituted[moved - first] = true;
    days.emplace_back(moved, LawHoliday::kSubstitute);
  }
  if (year < kFirstCitizensHolidayYear) return days;
  for (int32_t day = first + 1; day < last; ++day) {
    if (isNational(day) || !isNational(day - 1) || !isNational(day + 1)) continue;
    // Before 2007 a Sunday or a substitute day between two holidays stayed what it was.
    if (day < kSubstituteLawOf2007 && (DayOfWeekOf(day) == kSunday || substituted[day - first])) continue;
    days.emplace_back(day, LawHoliday::kCitizens);
  }
  return days;
}

}  // namespace

void MarkHolidayDays(const HolidayRecord* rules, size_t count, uint32_t masks[12], int year, uint32_t division,
                     bool substitute) {
  for (size_t i = 0; i < count; ++i) {
    const HolidayRecord& rule = rules[i];
    if (rule.rule.holiday == 0 || !CountsForDivision(rule, division)) continue;
    int32_t day;
    if (RuleDayInYear(rule, year, &day)) MarkDay(masks, year, day);
  }
  if (!substitute) return;
  for (const auto& [day, kind] : LawHolidaysAround(rules, count, year, division)) MarkDay(masks, year, day);
}

LawHoliday LawHolidayOn(const HolidayRecord* rules, size_t count, int32_t dayNumber, uint32_t division) {
  const int year = DateOfDayNumber(dayNumber).year;
  for (size_t i = 0; i < count; ++i) {
    int32_t day;
    if (rules[i].rule.holiday != 0 && CountsForDivision(rules[i], division) && RuleDayInYear(rules[i], year, &day) &&
        day == dayNumber)
      return LawHoliday::kNone;
  }
  // A day that is both (a substitute that is also between two holidays) is a substitute day.
  LawHoliday found = LawHoliday::kNone;
  for (const auto& [day, kind] : LawHolidaysAround(rules, count, year, division))
    if (day == dayNumber && found != LawHoliday::kSubstitute) found = kind;
  return found;
}

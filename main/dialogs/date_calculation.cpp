#include "main/dialogs/date_calculation.h"

namespace {

int32_t FirstDay() { return DayNumberOf(kFirstCalculationDay); }
int32_t LastDay() { return DayNumberOf(kLastCalculationDay); }

}  // namespace

int CountHolidays(int32_t start, int32_t end, const HolidayTest& isHoliday) {
  if (!isHoliday || start + 1 < FirstDay() || end > LastDay()) return 0;
  int holidays = 0;
  for (int32_t day = start + 1; day <= end; ++day) holidays += isHoliday(day) ? 1 : 0;
  return holidays;
}

std::optional<int> DayCount(int32_t start, int32_t end, const HolidayTest& isHoliday) {
  if (end < start) return std::nullopt;
  return int(end - start) + 1 - CountHolidays(start, end, isHoliday);
}

int WalkDays(int days, int32_t from, bool forward, const HolidayTest& isHoliday) {
  if (!isHoliday || days <= 1) return 0;
  int holidays = 0;
  int counted = 1;
  int32_t step = forward ? 1 : -1;
  for (int32_t day = from + step; counted < days && day >= FirstDay() && day <= LastDay(); day += step) {
    if (isHoliday(day)) {
      ++holidays;
    } else {
      ++counted;
    }
  }
  return holidays;
}

std::optional<int32_t> SpanEnd(int days, int32_t from, bool forward, const HolidayTest& isHoliday) {
  if (days <= 0) return std::nullopt;
  int32_t length = days + WalkDays(days, from, forward, isHoliday) - 1;
  int32_t end = forward ? from + length : from - length;
  if (end < FirstDay() || end > LastDay()) return std::nullopt;
  return end;
}

/*
 * Rounds the clock first and carries only the resulting hour and minute over to the entry's day.
 * Whether the rounding left the day is judged against the clock's own date, since the entry may
 * lie on another day.
 */
#include "schedule/entry/entry_span.h"

namespace {

constexpr int kFirstYear = 1988;

CTime AtTime(const CTime& day, int hour, int minute) {
  // An hour of 24 rolls into the next day.
  return CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0) + CTimeSpan(0, hour, minute, 0);
}

}  // namespace

CTime RoundUpToHalfHour(const CTime& time) {
  int hour = time.GetHour();
  int minute = time.GetMinute();
  if (minute > 30) {
    ++hour;
    minute = 0;
  } else if (minute > 0) {
    minute = 30;
  }
  return AtTime(time, hour, minute);
}

void SettleEntrySpan(const CTime& now, bool isNew, CTime* start, CTime* end) {
  bool given = true;
  if (start->GetYear() < kFirstYear || end->GetYear() < kFirstYear) {
    *start = now;
    *end = now;
    given = false;
  }
  if (given && !(isNew && *start == *end)) return;
  const CTime day = *start;
  const CTime rounded = RoundUpToHalfHour(now);
  *start = AtTime(day, rounded.GetHour(), rounded.GetMinute());
  // At 23:45 the rounding gives 0:00 of the next day, which the line above has put at 0:00 of
  // `day`; this flag gets it replaced by 23:30.
  const bool nextDay = rounded.GetDay() != now.GetDay() || rounded.GetMonth() != now.GetMonth() ||
                       rounded.GetYear() != now.GetYear();
  if ((start->GetHour() == 23 && start->GetMinute() == 30) || nextDay) {
    *start = AtTime(day, 23, 30);
    *end = AtTime(day, 23, 59);
    return;
  }
  *end = *start + CTimeSpan(0, 0, 30, 0);
}

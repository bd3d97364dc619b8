#include "alarm/collect/alarm_days.h"

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;

bool DayOf(const RecordDate& date, int32_t* day) {
  if (!IsValidDate(date.year, date.month, date.day)) return false;
  *day = DayNumberOf(date);
  return true;
}

// Minutes since day 0 of a date and a time; a missing or impossible time counts as midnight.
int64_t MomentOf(int32_t day, const RecordTime& time) {
  int64_t minutes = int64_t(day) * kMinutesPerDay;
  if (HasTime(time) && time.hour < 24 && time.minute < 60) minutes += time.hour * 60 + time.minute;
  return minutes;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

bool RepeatAlarmRingsOn(const RepeatRecord& master, int32_t today, RecordTime* time) {
  if (master.alarmOn == 0) return false;
  int32_t first = 0;
  int32_t second = 0;
  if (!DayOf(master.firstDate, &first)) return false;
  // A to-do without a due-to date is due on its first day.
  if (!HasDate(master.secondDate) || !DayOf(master.secondDate, &second)) second = first;
  int64_t unit = master.alarmUnit == kAlarmDays ? kMinutesPerDay : master.alarmUnit == kAlarmHours ? 60 : 1;
  int64_t shift = int64_t(master.alarmAmount) * unit;
  int64_t start = MomentOf(first, master.startTime) - shift;
  int64_t end = MomentOf(second, master.endTime) - shift;
  if (today < FloorDiv(start, kMinutesPerDay) || today > FloorDiv(end, kMinutesPerDay)) return false;
  if (!HasTime(master.startTime)) {
    *time = kNoRecordTime;
  } else {
    int64_t ofDay = start - FloorDiv(start, kMinutesPerDay) * kMinutesPerDay;
    *time = {uint16_t(ofDay / 60), uint16_t(ofDay % 60)};
  }
  return true;
}

/*
 * Turns schedule times into quarter-hour slots and packs overlapping schedules into three lanes.
 * ScheduleSlots supplies the slots on which CountTimedLanes allocates lanes and which BoxSlots
 * clips to a grid.
 */
#include "schedule/print/plan_slots.h"

#include <algorithm>

#include "util/record_dates.h"

namespace {

constexpr DWORD kLaneBits[3] = {0x1, 0x10, 0x100};
constexpr int kLastQuarterMinute = 23 * 60 + 45;

int MinuteOf(const RecordTime& time) { return time.hour * 60 + time.minute; }

}  // namespace

int QuarterOf(int minute) { return minute >= 0 && minute < 1440 ? minute / 15 : 95; }

int HourOf(int minute) { return minute >= 0 && minute < 1500 ? minute / 60 : -1; }

int AllocateSlotLane(SlotMask& mask, int first, int last) {
  // A schedule that ends when it starts gets here: 10:00 to 10:00 gives slots 40 and 39. It is
  // given lane 1 and takes no slot.
  if (last < first) return 1;
  first = std::max(first, 0);
  last = std::min(last, int(mask.size()) - 1);
  for (int lane = 0; lane < 3; ++lane) {
    bool free = true;
    for (int slot = first; slot <= last && free; ++slot) free = (mask[size_t(slot)] & kLaneBits[lane]) == 0;
    if (!free) continue;
    for (int slot = first; slot <= last; ++slot) mask[size_t(slot)] |= kLaneBits[lane];
    return lane + 1;
  }
  return -1;
}

int CountTimedLanes(const CPtrArray& schedules) {
  SlotMask mask{};
  int most = 0;
  for (int i = 0; i < schedules.GetSize(); ++i) {
    const auto* schedule = static_cast<const ScheduleRecord*>(schedules.GetAt(i));
    if (!HasTime(schedule->startTime)) continue;
    int first = 0, last = 0;
    ScheduleSlots(*schedule, &first, &last);
    // A full slot returns -1, which max ignores, so the count stays at 3.
    most = std::max(most, AllocateSlotLane(mask, first, last));
  }
  return most;
}

void ScheduleSlots(const ScheduleRecord& schedule, int* first, int* last) {
  *first = QuarterOf(MinuteOf(schedule.startTime));
  *last = QuarterOf(MinuteOf(schedule.endTime) - 1);
}

bool BoxSlots(const ScheduleRecord& schedule, int firstSlot, int lastSlot, int* first, int* last) {
  ScheduleSlots(schedule, first, last);
  if (*last < firstSlot || *first > lastSlot) return false;
  *first = std::max(*first, firstSlot);
  // The last slot is held back for schedules ending at 23:45 or later. In a grid of 0 to 95, an
  // end at 24:00 goes from 95 to 94, and the next line brings it back to 95.
  if (*last >= lastSlot) *last = lastSlot - 1;
  if (MinuteOf(schedule.endTime) >= kLastQuarterMinute) ++*last;
  return true;
}

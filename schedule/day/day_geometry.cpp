#include "schedule/day/day_geometry.h"

#include <algorithm>

namespace {

constexpr int kMinutesOfDay = 24 * 60;

int MinuteOfDay(const RecordTime& time) {
  int hour = std::clamp(int(time.hour), 0, 23);
  int minute = std::clamp(int(time.minute), 0, 59);
  return hour * 60 + minute;
}

}  // namespace

int ClampPercent(int percent) { return std::clamp(percent, 0, 100); }

DayLayout ComputeDayLayout(int width, int height, int verticalPercent, int horizontalPercent, bool rightSlot) {
  DayLayout layout{};
  width = std::max(width, 0);
  height = std::max(height, 0);
  int x = rightSlot ? width * ClampPercent(verticalPercent) / 100 : width;
  layout.verticalBar = rightSlot ? RECT{x - 1, 0, x + 1, height} : RECT{width, 0, width + 1, height};
  int below = std::max(height - kDayHeaderHeight, 0);
  int y = below * ClampPercent(horizontalPercent) / 100;
  int barLeft = std::max(int(layout.verticalBar.left), 0);
  // A panel lower than the header has its bar, and its slots, at the bottom edge.
  layout.horizontalBar = {0, std::min(y + kDayHeaderHeight - 1, height), barLeft, std::min(y + kDayHeaderHeight + 1, height)};
  layout.buttonsShown = barLeft >= 180;
  int top = std::min(kDayHeaderHeight, height);
  layout.slots[0] = {0, top, barLeft, std::max(top, int(layout.horizontalBar.top))};
  layout.slots[1] = {0, std::min(int(layout.horizontalBar.bottom), height), barLeft, height};
  int rightLeft = std::min(int(layout.verticalBar.right), width);
  layout.slots[2] = {rightLeft, top, width, height};
  return layout;
}

int VerticalBarPercent(int x, int width) {
  if (width <= 0) return 0;
  return ClampPercent(int(int64_t(x) * 100 / width));
}

int HorizontalBarPercent(int y, int height) {
  if (height <= kDayHeaderHeight) return 0;
  return ClampPercent(int((int64_t(y) * 100 - kDayHeaderHeight * 100) / (height - kDayHeaderHeight)));
}

bool ScheduleSlots(const RecordTime& start, const RecordTime& end, int* first, int* last) {
  if (!HasTime(start)) return false;
  int from = MinuteOfDay(start);
  // A missing end or one out of range ends the block within the day.
  int until = HasTime(end) && end.hour <= 23 && end.minute <= 59 ? MinuteOfDay(end) : kMinutesOfDay;
  if (end.hour == 24 && end.minute == 0) until = kMinutesOfDay;
  *first = std::min(from / 15, kSlotsPerDay - 1);
  *last = std::clamp((until - 1) / 15, *first, kSlotsPerDay - 1);
  return true;
}

int LaneTable::Take(int first, int last) {
  first = std::clamp(first, 0, kSlotsPerDay - 1);
  last = std::clamp(last, first, kSlotsPerDay - 1);
  uint8_t used = 0;
  for (int q = first; q <= last; ++q) used |= m_taken[q];
  for (int lane = 0; lane < kPlannerLanes; ++lane) {
    if ((used & (1u << lane)) != 0) continue;
    for (int q = first; q <= last; ++q) m_taken[q] |= uint8_t(1u << lane);
    return lane;
  }
  return -1;
}

int LaneWidth(int columnWidth, int laneCount) {
  if (columnWidth <= 0 || laneCount <= 0) return 0;
  return columnWidth / laneCount;
}

SlotRange DraggedSlots(SlotHitKind kind, SlotRange pressed, int anchor, int current) {
  int c = std::clamp(current, 0, kSlotsPerDay - 1);
  switch (kind) {
    case kHitBlockBody: return {pressed.start + c - anchor, pressed.end + c - anchor};
    case kHitTopEdge: return {std::min(c, pressed.end), pressed.end};
    case kHitBottomEdge: return {pressed.start, std::max(c, pressed.start)};
    default: return {std::min(c, anchor), std::max(c, anchor)};
  }
}

bool FitsInDay(SlotRange range) { return range.start >= 0 && (range.end + 1) * 15 <= kMinutesOfDay; }

RecordTime SlotStartTime(int slot) {
  int minute = std::clamp(slot, 0, kSlotsPerDay - 1) * 15;
  return {uint16_t(minute / 60), uint16_t(minute % 60)};
}

RecordTime SlotEndTime(int slot) {
  int minute = std::min((std::clamp(slot, 0, kSlotsPerDay - 1) + 1) * 15, kMinutesOfDay - 1);
  return {uint16_t(minute / 60), uint16_t(minute % 60)};
}

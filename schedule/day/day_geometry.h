// The arithmetic of the day screen: where its bars, buttons and panes lie, which quarter hours
// a schedule covers and which lane its block takes. Kept apart from the windows so that a
// zero-sized panel or an odd stored time gives a sound answer.
#pragma once

#include <cstdint>

#include "platform/ui/ui_types.h"
#include "util/record_dates.h"

inline constexpr int kDayHeaderHeight = 34;
inline constexpr int kSlotsPerDay = 96;
inline constexpr int kSlotHeight = 7;
inline constexpr int kPlannerLanes = 3;

struct DayLayout {
  RECT verticalBar;
  RECT horizontalBar;
  RECT slots[3];  // top left, bottom left, right
  bool buttonsShown;
};

// Percentages outside 0..100 (a damaged preferences record) are taken as their nearest end.
int ClampPercent(int percent);
// `rightSlot`: the right pane has width (the schedule function without a to-do split).
DayLayout ComputeDayLayout(int width, int height, int verticalPercent, int horizontalPercent, bool rightSlot);
// The bar percentages of a pointer position while dragging; 0 for a panel without room.
int VerticalBarPercent(int x, int width);
int HorizontalBarPercent(int y, int height);

// The first and last quarter hour of a schedule's block; false for one without a time. An
// hour or minute out of range is clamped into the day, and the end never lies before the
// start.
bool ScheduleSlots(const RecordTime& start, const RecordTime& end, int* first, int* last);

// The quarter hours taken in each lane, one bit per lane.
class LaneTable {
 public:
  // The first lane free in every slot of first..last, marked taken; -1 when all are taken.
  int Take(int first, int last);

 private:
  uint8_t m_taken[kSlotsPerDay] = {};
};

// The width of one lane of a column; 0 when there is no room or no lane.
int LaneWidth(int columnWidth, int laneCount);

// What a press on a time-slot column took hold of.
enum SlotHitKind { kHitEmptyTime = 0, kHitBlockBody = 1, kHitTopEdge = 12, kHitBottomEdge = 15 };

struct SlotRange {
  int start;
  int end;
};

// The quarter hours of the dragged range with the pointer over slot `current` (limited to the
// day): empty time spans from the pressed slot `anchor`, a body moves the whole block (it may
// leave the day: the drop refuses that), an edge stretches that end and never passes the other.
SlotRange DraggedSlots(SlotHitKind kind, SlotRange pressed, int anchor, int current);
// Whether a block over `range` fits in the day (it neither starts before 0:00 nor ends after
// 24:00).
bool FitsInDay(SlotRange range);
// The start time of a dropped block whose first quarter hour is `slot`, and the end time of
// one whose last is `slot` (the end of that quarter hour, 23:59 at the latest).
RecordTime SlotStartTime(int slot);
RecordTime SlotEndTime(int slot);

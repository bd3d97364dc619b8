// The quarter-hour slots of the plan pages' hour grids: a day's 96 quarters, and up to three
// lanes in which timed schedules that overlap stand side by side.
#pragma once

#include <array>

#include "platform/afx/afx.h"
#include "util/records/entry_records.h"

// Per slot, the bits of the lanes taken (bit 0, 4 and 8 for lanes 1, 2 and 3).
using SlotMask = std::array<DWORD, 96>;

// The quarter hour (0 to 95) of a minute of the day; 95 outside 0 to 1439.
int QuarterOf(int minute);
// The hour of a minute (0 to 24); -1 outside 0 to 1499.
int HourOf(int minute);
// The lane (1 to 3) free in every slot from `first` to `last`, now taken; -1 when none is.
int AllocateSlotLane(SlotMask& mask, int first, int last);
// The most lanes the timed schedules among `schedules` (schedule records) take, packed in their
// order; 0 without one.
int CountTimedLanes(const CPtrArray& schedules);
// The first and last slot a timed schedule takes (its lane is allocated on these).
void ScheduleSlots(const ScheduleRecord& schedule, int* first, int* last);
// The slots of its box in a grid of `firstSlot` to `lastSlot`: clipped to the grid, a schedule
// ending at 23:45 or later reaching the grid's end; false when it lies outside the grid.
bool BoxSlots(const ScheduleRecord& schedule, int firstSlot, int lastSlot, int* first, int* last);

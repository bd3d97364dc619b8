// Lowering the open-file limit of a helper process, to test what code does when the
// descriptors run out.
#pragma once

#include <sys/resource.h>

// The descriptor limit under which exactly `room` more files can be opened: the system hands
// out the lowest free number, so the limit lies just past the room-th free number.
rlim_t LimitLeavingRoomFor(int room);

// Sets this process's soft open-file limit to LimitLeavingRoomFor(room); false if refused.
bool LeaveRoomForFiles(int room);

// Where the clock stands at start: a stored rectangle so far off the desktop (after a change
// of screen size) that the clock could not be reached is not used.
#pragma once

#include "platform/ui/ui_types.h"

// Whether the stored rectangle lies off a desktop of `desktop` size, for a face of `face` size:
// its left at or beyond -(face width + 72), its top at or beyond -(face height), its right at or
// beyond the desktop's right plus that width, or its bottom at or beyond the bottom plus that
// height.
bool ClockRectOffDesktop(const RECT& stored, SIZE face, SIZE desktop);

// The text colour on a coloured bar of the screens (period bars, the day planner's blocks, the
// to-do table's bars): black on the light colours, white on every other.
#pragma once

#include "platform/ui/ui_types.h"

// Black for the COLORREF values (0x00BBGGRR) 0x0000FF (red), 0x008080 (olive), 0x00FF00
// (green), 0x00FFFF (yellow), 0xC0C0C0 (silver), 0xFF00FF (magenta) and 0xFFFF00 (cyan); white
// for any other.
COLORREF BarTextColour(COLORREF fill);

// WM_GETMINMAXINFO: before a top-level window that the user can size (an overlapped window, or
// a pop-up with a sizing border) is shown or sized, it is asked for the smallest and largest
// size it may be dragged to. What it answers binds the window system's sizing and later
// MoveWindow and SetWindowPos calls alike; it is asked again after every size change, so a
// limit that the window computes while it lays itself out takes effect from then on.
#pragma once

#include <memory>

#include "platform/ui/ui_types.h"

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;      // the maximised window's size
  POINT ptMaxPosition;  // and position
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};
using LPMINMAXINFO = MINMAXINFO*;
static_assert(sizeof(MINMAXINFO) == 40);

struct Window;
// Whether the window is of the kind that is asked: top-level, made, and sizable by the user.
bool AsksTrackingLimits(const Window& window);
// The defaults with the window's answer (only for a window that is asked).
MINMAXINFO AskTrackingLimits(const std::shared_ptr<Window>& window);
// Asks the window (when it is of a kind that is asked) and applies its tracking limits. A
// window that the layer maximised or minimised itself has none while it stays so.
void ApplyTrackingLimits(const std::shared_ptr<Window>& window);

// Where the titles of a frame's menu bar lie: measured in the menu font, side by side from the
// bar's left, for drawing the bar, hit-testing it and opening a title's menu below it.
#pragma once

#include <vector>

#include "platform/ui/ui_types.h"

// The font of menu titles and items.
HFONT MenuFont();
// The title rectangles of `bar` in a menu bar lying at `area` (any coordinates), by position.
std::vector<RECT> MenuBarTitles(HMENU bar, const RECT& area);

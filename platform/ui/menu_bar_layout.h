// Where the titles of a frame's menu bar lie: measured in the menu font, side by side from the
// bar's left, for drawing the bar, hit-testing it and opening a title's menu below it; and the
// title shown open or selected.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ui_types.h"

class QMenu;

// The font of menu titles and items.
HFONT MenuFont();
// The title rectangles of `bar` in a menu bar lying at `area` (any coordinates), by position.
std::vector<RECT> MenuBarTitles(HMENU bar, const RECT& area);
// Shows the menu of the frame's title at `position` below it, the title pressed meanwhile
// (`prepare` as for RunPopupMenu), and returns the command chosen; a title without a menu is
// its own command. 0 when nothing was chosen or the title is disabled.
UINT RunMenuBarTitle(HWND frame, int position, const std::function<void(QMenu&)>& prepare);
// Shows the title at `position` selected by the keyboard (raised); -1 for none.
void SelectMenuBarTitle(HWND frame, int position);

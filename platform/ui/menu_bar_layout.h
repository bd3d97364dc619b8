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
// The position of the frame's title under a screen point; -1 for none (or no bar shown).
int MenuBarTitleAt(HWND frame, POINT screen);
// The rectangle of the frame's title at `position` on the screen; empty when it shows no bar.
RECT MenuBarTitleOnScreen(HWND frame, int position);
// Where the pointer takes the bar from an open title: the title to go on with (-1 for none),
// and whether it was pressed there rather than moved over it.
struct TitleSwitch {
  int to = -1;
  bool pressed = false;
};
// Shows the menu of the frame's title at `position` below it, the title pressed meanwhile
// (`prepare` as for RunPopupMenu), and returns the command chosen; a title without a menu is
// its own command. 0 when nothing was chosen or the title is disabled. With `pointer`, the
// pointer moves between the titles meanwhile: it says on the way in whether a press opens this
// title's menu (a press on the title then closes it), and on the way out which title the
// pointer went on to, the menu closed.
UINT RunMenuBarTitle(HWND frame, int position, const std::function<void(QMenu&)>& prepare,
                     TitleSwitch* pointer = nullptr);
// Shows the title at `position` selected by the keyboard (raised); -1 for none.
void SelectMenuBarTitle(HWND frame, int position);

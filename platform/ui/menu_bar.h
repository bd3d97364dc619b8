// A frame's menu bar (SetMenu) opened from one of its titles, as a click on the title or its
// access key does: the frame gets WM_INITMENU with the bar, then WM_INITMENUPOPUP with the
// title's sub-menu and position, and the chosen command as WM_COMMAND.
#pragma once

#include "platform/ui/ui_types.h"

// Opens the title at `position` below the frame's client area's top left corner; a title
// without a sub-menu is its own command. FALSE when nothing was chosen or the title is
// disabled.
VRN_API BOOL OpenMenuBarItem(HWND frame, int position);
// The position of the first title of `bar` whose access key ("&" and the letter, case
// ignored) is `key`; -1 for none.
VRN_API int MenuBarItemOfKey(HMENU bar, char key);

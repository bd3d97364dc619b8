// The class library's window classes. Windows made with no class name get the plain class;
// frames and views the frame-or-view class; control bars the control-bar class.
// AfxRegisterWndClass makes (once) a class of given styles, cursor, background and icon and
// returns its name.
#pragma once

#include "platform/ui/ui_types.h"

// The name of a class with these values, registered on first use; the name stays valid for
// the life of the program.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = 0, HBRUSH background = 0, HICON icon = 0);

// Double clicks, the arrow cursor and no background: the window paints all of itself.
LPCSTR AfxPlainWndClass();
// Double clicks, redrawn when sized, the arrow cursor and the window colour as background.
LPCSTR AfxFrameOrViewClass();
// Double clicks, the arrow cursor and the button face as background.
LPCSTR AfxControlBarClass();

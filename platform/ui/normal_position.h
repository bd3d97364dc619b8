// A top-level window's placement: how it is shown and its normal (restored) rectangle, which
// a maximised or minimised window keeps for when it is restored. Programs store the normal
// rectangle at their end and put it back at their start.
#pragma once

#include "platform/ui/ui_types.h"

struct WINDOWPLACEMENT {
  UINT length;
  UINT flags;
  UINT showCmd;  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINIMIZED
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;  // screen coordinates of the whole window
};
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;
static_assert(sizeof(WINDOWPLACEMENT) == 44);

// Fills the placement; FALSE for no window or a length other than the structure's.
VRN_API BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Gives the window the normal rectangle and then shows it as showCmd says (SW_HIDE hides it).
VRN_API BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
